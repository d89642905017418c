// A tooth's own state: its textures and shells from the first frame, the completion thresholds,
// the freeze of the deformation completions, the removal tint and the blinking cues.
#include "ToothFixture.h"

#include "game/app/ApplicationManager.h"
#include "game/gameplay/Color32Ext.h"

#include <gtest/gtest.h>

using testing_support::ToothWorld;

namespace {

const engine::Color32 kWhite{255, 255, 255, 255};

// Writes a run of pixels in storage order, from `from` up to but not including `from + count`,
// straight into the texture's memory. Nothing clamps the range, so the caller must keep it inside
// the texture. With count 500 and from 4259 it covers indices 4259 to 4758.
void PaintWhite(engine::Texture2D& texture, int count, engine::Color32 color = kWhite, int from = 0) {
    for (int i = from; i < from + count; ++i)
        texture.Pixels()[static_cast<std::size_t>(i)] = color;
}

// Teeth a and c are set up for cleaning and b is not, so one world shows both rules: two cleaned
// teeth may not share a texture, while the uncleaned one points at the shared asset itself.
TEST(TeethTest, FirstFrameGivesEachToothItsOwnMaterialsAndEachToothToCleanItsOwnStainTexture) {
    ToothWorld w;
    auto& a = w.AddTooth({0, 0, 0}, [](Tandor::Teeth& t) { t.m_useCleaning = true; });
    auto& b = w.AddTooth({0.2f, 0, 0});
    auto& c = w.AddTooth({0.4f, 0, 0}, [](Tandor::Teeth& t) { t.m_useCleaning = true; });
    ASSERT_NE(a.StainTexture(), nullptr);
    EXPECT_EQ(a.StainTexture()->Width(), 256);
    EXPECT_EQ(a.material()->mainTexture(), a.StainTexture());
    EXPECT_EQ(a.material()->name, a.GetObject().Name() + "_mat");
    EXPECT_NE(a.material(), b.material());
    // The count looks for exact matches of white. Starting from zero matters to the threshold test
    // below, where the number of painted pixels has to equal the number counted.
    EXPECT_EQ(Tandor::Color32Ext::CountEqual(a.StainTexture()->Pixels(), kWhite), 0u) << "stained";
    EXPECT_NE(a.StainTexture(), c.StainTexture()) << "each tooth to clean is painted on its own";
    EXPECT_NE(a.StainTexture(), Tandor::ApplicationManager::assets().StainedTexture);
    EXPECT_EQ(b.StainTexture(), Tandor::ApplicationManager::assets().CleanedTexture)
        << "no cleaning: the shared clean picture";
    EXPECT_EQ(b.material()->mainTexture(), b.StainTexture());
}

// The tooth turns clean between 4259 and 4260 white pixels out of 65,536, which brackets 6.5 %
// (4259.84). The tag is the outward sign of completion: it stays "teeth" until the share is
// passed.
TEST(TeethTest, CleanAboveTheWhiteShareOnly) {
    struct Case {
        int white;
        int almostWhite; // alpha 254
        bool clean;
    };
    // The third case has 4759 nearly or fully white pixels, well over the limit, yet stays dirty:
    // a pixel whose alpha is 254 is not counted.
    for (const Case c : {Case{4259, 0, false}, Case{4260, 0, true}, Case{4259, 500, false}}) {
        ToothWorld w;
        auto& tooth = w.AddTooth({0, 0, 0}, [](Tandor::Teeth& t) { t.m_useCleaning = true; });
        PaintWhite(*tooth.StainTexture(), c.white);
        // Starts where the white run ended, so the two runs do not overlap and the exact white
        // count stays at c.white.
        PaintWhite(*tooth.StainTexture(), c.almostWhite, {255, 255, 255, 254}, c.white);
        tooth.CalculateCleanCompletion();
        EXPECT_EQ(tooth.GetObject().Tag(), c.clean ? "Untagged" : "teeth") << c.white;
        if (c.clean) {
            EXPECT_FLOAT_EQ(tooth.CleaningCompletion, 1.f);
            // Completion fills the remaining stain too: 4260 painted pixels become all 65,536.
            EXPECT_EQ(Tandor::Color32Ext::CountEqual(tooth.StainTexture()->Pixels(), kWhite), 65536u);
            EXPECT_TRUE(tooth.m_cleanParticles->IsPlaying());
        } else {
            // Progress is measured against the threshold, not the whole texture: 4259 pixels are
            // about 6.5 % of the picture but more than 99 % of what is required.
            EXPECT_LT(tooth.CleaningCompletion, 1.f);
            EXPECT_GT(tooth.CleaningCompletion, 0.99f);
        }
    }
}

// The limit itself is not enough; one pixel more is needed.
TEST(TeethTest, EngravedAboveThreeQuartersOnly) {
    for (const int white : {49152, 49153}) { // exactly 75 % of 65,536, then one more
        ToothWorld w;
        // The engraving is set on the template, before the instance exists, so the first frame run
        // by AddTooth already finds it.
        auto& tooth = w.AddTooth(
            {0, 0, 0}, [](Tandor::Teeth& t) { t.SetEngraveTexture(testing_support::SolidTexture(kWhite)); });
        ASSERT_NE(tooth.MaskTexture(), nullptr);
        PaintWhite(*tooth.MaskTexture(), white);
        tooth.CalculateEngravingCompletion();
        // Holds for both counts, so a completion of 1 does not prove that the engraving is
        // finished; only the tag tells the two cases apart.
        EXPECT_FLOAT_EQ(tooth.EngraveCompletion, 1.f);
        EXPECT_EQ(tooth.GetObject().Tag(), white > 49152 ? "Untagged" : "teeth");
    }
}

// Selects the first `count` points of the square into a list and moves them 0.01 out along -Z.
std::function<void(Tandor::TeethMeshControler&)> Points(Tandor::TeethMeshControler::EditMode list,
                                                        int count) {
    // Captures by value because the returned function runs after this call has ended, when
    // AddTooth builds the template.
    return [=](Tandor::TeethMeshControler& c) {
        int selected = 0;
        // The counter advances on every call of the predicate, accepted or not, so only the first
        // `count` points offered are taken.
        c.SelectPoints([&](const Tandor::TeethMeshControler::Point&) { return selected++ < count; }, list);
        c.EditPoints(list, [](const auto& p) { return p.position + glm::vec3(0, 0, -0.01f); });
    };
}

// One edited point already counts as repairing or cutting work, but the extra shell object appears
// only from two points on. Each count gets one cavity tooth and one overgrown tooth in a fresh
// world.
TEST(TeethTest, ShellsNeedTwoPointsButOnePointIsWork) {
    using Mode = Tandor::TeethMeshControler::EditMode;
    for (const int count : {1, 2}) {
        ToothWorld w;
        auto& cavity = w.AddTooth({0, 0, 0}, {}, Points(Mode::Cavity, count));
        auto& overgrown = w.AddTooth({0.2f, 0, 0}, {}, Points(Mode::Deform, count));
        EXPECT_TRUE(cavity.HaveRepairing());
        EXPECT_TRUE(overgrown.HaveCutting());
        // Shell names derive from the instance's own name, so they are read from the placed tooth
        // and not from the template.
        const std::string cavityName = cavity.GetObject().Name() + "_cavity";
        const std::string baseName = overgrown.GetObject().Name() + "_base";
        EXPECT_EQ(cavity.GetObject().FindChild(cavityName) != nullptr, count == 2);
        EXPECT_EQ(overgrown.BaseObject() != nullptr, count == 2);
        if (count == 2) {
            EXPECT_FLOAT_EQ(cavity.GetObject().FindChild(cavityName)->GetTransform().localScale.x, 0.99f);
            // The base shell exists from the first frame but stays hidden until it is switched on
            // explicitly.
            EXPECT_FALSE(overgrown.BaseObject()->ActiveSelf());
            overgrown.SetBaseObjectActive(true);
            EXPECT_TRUE(overgrown.BaseObject()->ActiveSelf());
            overgrown.SetBaseObjectActive(false);
            EXPECT_FALSE(overgrown.BaseObject()->ActiveSelf());
        }
    }
}

// A tooth drawn through its coarse stand-in at play sizes would lose the dent or the cut edge
// that the player is working.
TEST(TeethTest, OnlyAToothWhoseShapeNeverChangesIsDrawnCoarseAtPlaySizes) {
    using Mode = Tandor::TeethMeshControler::EditMode;
    ToothWorld w;
    const auto coarseBelow = [](Tandor::Teeth& tooth) {
        return tooth.GetObject().GetComponent<engine::MeshRenderer>()->coarseBelowPixels;
    };
    // A default renderer supplies the reference value, so the test keeps working if that default
    // is changed.
    const float usual = engine::MeshRenderer{}.coarseBelowPixels;
    // One point is enough to keep the usual limit, although it is too few to build a shell.
    EXPECT_EQ(coarseBelow(w.AddTooth({0, 0, 0}, {}, Points(Mode::Cavity, 1))), usual);
    EXPECT_EQ(coarseBelow(w.AddTooth({0.2f, 0, 0}, {}, Points(Mode::Deform, 1))), usual);
    EXPECT_GT(coarseBelow(w.AddTooth({0.4f, 0, 0})), usual);
}

// The completion value stops at the first reading of 0.95 or more, while the points themselves go
// on to 1. Code that waits for a completion of exactly 1 would therefore not see it here.
TEST(TeethTest, CuttingCompletionFreezesAtItsFirstValueOfNinetyFivePercent) {
    ToothWorld w;
    auto& tooth = w.AddTooth({0, 0, 0}, {}, Points(Tandor::TeethMeshControler::EditMode::Deform, 4));
    tooth.SetEditMode(Tandor::TeethMeshControler::EditMode::Deform);
    engine::Object& bur = w.Create("bur"); // its axis through the square's centre reaches every corner
    // A negative start means "not reached yet", so the capture below happens once and later frames
    // cannot overwrite it.
    float frozen = -1;
    for (int frame = 0; frame < 120; ++frame) {
        tooth.ModifyMesh(bur.GetTransform(), 1.f);
        if (frozen < 0 && tooth.CuttingCompletion >= 0.95f) frozen = tooth.CuttingCompletion;
        w.Step();
    }
    // Also fails if the limit was not reached within the 120 frames, since -1 would still be
    // stored.
    ASSERT_GE(frozen, 0.95f);
    EXPECT_FLOAT_EQ(tooth.CuttingCompletion, frozen);
    for (float p : tooth.m_teethMeshController->GetCuttingProgression())
        EXPECT_FLOAT_EQ(p, 1.f);
    EXPECT_TRUE(tooth.m_cleanParticles->IsPlaying());
}

// Without an author function the tooth has no selected points in either list, and an empty list
// has to count as finished work.
TEST(TeethTest, NoPointsMeansComplete) {
    ToothWorld w;
    auto& tooth = w.AddTooth({0, 0, 0});
    tooth.CalculateRepairingProgression();
    tooth.GetCuttingProgression();
    EXPECT_FLOAT_EQ(tooth.RepairingCompletion, 1.f);
    EXPECT_FLOAT_EQ(tooth.CuttingCompletion, 1.f);
}

TEST(TeethTest, RemovalTintFromTheFirstFrameAndReplacementUntags) {
    ToothWorld w;
    auto& tooth = w.AddTooth({0, 0, 0}, [](Tandor::Teeth& t) { t.m_useRemoving = true; });
    // Converted to 8-bit channels first, because the tint constant is a Color32 while the material
    // holds floats.
    EXPECT_EQ(engine::Color32(tooth.material()->color()), Tandor::Teeth::kRemovalTint);
    EXPECT_FALSE(tooth.IsReplaced());
    // The overload with an argument marks the tooth as replaced and the one without reads the
    // mark. Setting it also clears the tag and starts the particles, as the other completions do.
    tooth.IsReplaced(true);
    EXPECT_TRUE(tooth.IsReplaced());
    EXPECT_EQ(tooth.GetObject().Tag(), "Untagged");
    EXPECT_TRUE(tooth.m_cleanParticles->IsPlaying());
}

TEST(TeethTest, BlinkingTintsAndStopsWhite) {
    ToothWorld w;
    // The engraving texture is needed here because the preview blink is read from the engraving
    // material.
    auto& tooth = w.AddTooth(
        {0, 0, 0}, [](Tandor::Teeth& t) { t.SetEngraveTexture(testing_support::SolidTexture(kWhite)); });
    tooth.StartBlinking();
    tooth.StartEngravePreviewBlinking();
    w.Step(30);
    EXPECT_LT(tooth.material()->color().r, 0.99f);
    EXPECT_GT(tooth.engravingMaterial()->GetFloat("_PreviewPower"), 0.05f);
    w.Step(60); // yoyo: back toward the start, never past the end
    EXPECT_LE(tooth.engravingMaterial()->GetFloat("_PreviewPower"), 0.6f);
    tooth.StopBlinking();
    tooth.StopEngravePreviewBlinking();
    // Extra frames after stopping would reveal an animation that is still running and overwrites
    // the reset values.
    w.Step(10);
    EXPECT_EQ(tooth.material()->color(), engine::Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(tooth.engravingMaterial()->GetFloat("_PreviewPower"), 0.f);
}

} // namespace

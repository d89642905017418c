// The painting hit tests: which tooth the ray finds, where the mark lands, which texture each tooth
// shows while another is open, and when a mark is counted.
#include "ToothFixture.h"

#include "game/gameplay/Color32Ext.h"

#include <gtest/gtest.h>

using testing_support::ToothWorld;

namespace {

const engine::Color32 kWhite{255, 255, 255, 255};

std::size_t WhiteCount(const engine::Texture2D& texture) {
    return Tandor::Color32Ext::CountEqual(texture.Pixels(), kWhite);
}

// Handed to AddTooth as the set-up of a tooth, so the flag is part of how the tooth is made and
// not a later change.
void Stained(Tandor::Teeth& t) {
    t.m_useCleaning = true;
}

TEST(PaintingTest, TheMarkIsCountedAtTheNextHitAndItsCorePaintsPureWhite) {
    ToothWorld w;
    auto& tooth = w.AddTooth({0, 0, 0}, Stained);
    glm::vec3 uv;
    // The hit test does two jobs: it returns the texture position under the ray and it opens the
    // tooth on the painter's canvas. DoAction therefore has to follow it.
    ASSERT_TRUE(w.game->HitTestUVPositionleaning(uv, w.AimAt({0.01f, -0.02f, 0})));
    // The tooth is 0.1 wide with its centre at 0.5, so x = 0.01 gives 0.5 + 0.01 / 0.1 = 0.6 and y
    // = -0.02 gives 0.5 - 0.2 = 0.3.
    EXPECT_NEAR(uv.x, 0.6f, 1e-4f);
    EXPECT_NEAR(uv.y, 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(uv.z, 0.f);
    w.painter->brushSize = 1.5f;
    w.painter->DoAction(uv);
    EXPECT_FLOAT_EQ(tooth.CleaningCompletion, 0.f) << "this frame's mark is not counted yet";
    // The mark's centre in pixels: 0.6 * 256 = 153.6 and 0.3 * 256 = 76.8, both cut down to whole
    // pixels. The paint is in the stain texture at once, although the completion does not show it
    // yet.
    EXPECT_EQ(tooth.StainTexture()->GetPixel(153, 76), kWhite) << "the core of the mark";
    EXPECT_GT(WhiteCount(*tooth.StainTexture()), 100u);
    EXPECT_EQ(w.painter->brushContainer->ChildCount(), 0u) << "marks are removed once committed";

    // Nothing is painted between the two hit tests, so the rise in completion comes from the first
    // mark alone.
    ASSERT_TRUE(w.game->HitTestUVPositionleaning(uv, w.AimAt({0.01f, -0.02f, 0})));
    EXPECT_GT(tooth.CleaningCompletion, 0.f);
}

TEST(PaintingTest, MovingToAnotherToothCommitsAndGivesTheFirstItsOwnTextureBack) {
    ToothWorld w;
    auto& a = w.AddTooth({0, 0, 0}, Stained);
    auto& b = w.AddTooth({0.2f, 0, 0}, Stained);
    glm::vec3 uv;
    ASSERT_TRUE(w.game->HitTestUVPositionleaning(uv, w.AimAt({0, 0, 0})));
    // While a tooth is open it shows the painter's canvas in place of its own stain texture.
    EXPECT_EQ(a.material()->mainTexture(), w.painter->canvasTexture);
    w.painter->DoAction(uv);
    // The teeth stand 0.2 apart and are 0.1 wide, so this ray can only meet B. Opening B is what
    // has to close A.
    ASSERT_TRUE(w.game->HitTestUVPositionleaning(uv, w.AimAt({0.2f, 0, 0})));
    EXPECT_EQ(a.material()->mainTexture(), a.StainTexture());
    EXPECT_GT(WhiteCount(*a.StainTexture()), 0u) << "A keeps its painting";
    EXPECT_EQ(b.material()->mainTexture(), w.painter->canvasTexture);
    // The painter draws its marks over the open tooth's own texture, so the base has to change
    // along with the tooth; otherwise A's painting would show up on B.
    EXPECT_EQ(w.painter->baseMaterial->mainTexture(), b.StainTexture());
    EXPECT_EQ(w.game->lastTouchedTeeth(), &b);

    w.game->ChangeActivity(Tandor::Activity::Cleaning, Tandor::Activity::None); // the cleaning is running
    w.game->ChangeActivity(Tandor::Activity::End, Tandor::Activity::None);      // and ends: B is closed
    EXPECT_EQ(b.material()->mainTexture(), b.StainTexture());
    EXPECT_EQ(w.game->lastTouchedTeeth(), nullptr);
}

TEST(PaintingTest, AToothThatIsNoTargetHidesTheTeethBehindIt) {
    ToothWorld w;
    auto& front = w.AddTooth({0, 0, 0}, Stained);
    auto& behind = w.AddTooth({0, 0, 0.1f}, Stained);
    glm::vec3 uv;
    // The tooth stays in place and still stops the ray. The test must end there with no hit, and
    // not go on to the stained tooth 0.1 behind it.
    front.ActivateRaycastTarget(false);
    EXPECT_FALSE(w.game->HitTestUVPositionleaning(uv, w.AimAt({0, 0, 0})));
    EXPECT_EQ(w.game->lastTouchedTeeth(), nullptr);
    EXPECT_FLOAT_EQ(behind.CleaningCompletion, 0.f);
    EXPECT_FALSE(w.game->HitTestUVPositionleaning(uv, w.AimAt({0.5f, 0, 0}))) << "nothing there";
}

TEST(PaintingTest, EngravingPaintsInThePatternsTilingAndOffset) {
    ToothWorld w;
    auto& tooth = w.AddTooth(
        {0, 0, 0}, [](Tandor::Teeth& t) { t.SetEngraveTexture(testing_support::SolidTexture(kWhite)); });
    tooth.engravingMaterial()->mainTextureScale = {2, 2};
    tooth.engravingMaterial()->mainTextureOffset = {0.5f, 0};
    glm::vec3 uv;
    // The tiling and offset apply on top of the plain position: 0.25 * 2 + 0.5 = 1.0 across and
    // 0.25 * 2 + 0 = 0.5 up.
    ASSERT_TRUE(w.game->HitTestUVPositionEngraving(uv, w.AimAt({-0.025f, -0.025f, 0}))); // uv (0.25, 0.25)
    EXPECT_NEAR(uv.x, 1.0f, 1e-4f);
    EXPECT_NEAR(uv.y, 0.5f, 1e-4f);
    // Engraving swaps the mask and leaves the pattern alone, so the canvas appears as "_MaskTex"
    // and not as the main texture.
    EXPECT_EQ(tooth.engravingMaterial()->GetTexture("_MaskTex"), w.painter->canvasTexture);
    EXPECT_EQ(w.painter->baseMaterial->mainTexture(), tooth.MaskTexture());
    w.game->ChangeActivity(Tandor::Activity::Engraving, Tandor::Activity::None);
    w.game->ChangeActivity(Tandor::Activity::End, Tandor::Activity::None);
    EXPECT_EQ(tooth.engravingMaterial()->GetTexture("_MaskTex"), tooth.MaskTexture());
}

TEST(PaintingTest, TheCanvasTakesTheSizeOfTheMaskItPaints) {
    ToothWorld w;
    auto& tooth = w.AddTooth({0, 0, 0}, [](Tandor::Teeth& t) {
        t.SetEngraveTexture(testing_support::SolidTexture(kWhite, 128));
        // An all black mask of another size, put in during set-up. The canvas has to follow it,
        // and each white pixel found later must come from the mark.
        t.engravingMaterial()->SetTexture("_MaskTex", testing_support::SolidTexture({0, 0, 0, 255}, 128));
    });
    glm::vec3 uv;
    ASSERT_TRUE(w.game->HitTestUVPositionEngraving(uv, w.AimAt({0, 0, 0})));
    w.painter->brushSize = 1.5f;
    w.painter->DoAction(uv);
    EXPECT_EQ(w.painter->canvasTexture->Width(), 128);
    EXPECT_GT(WhiteCount(*tooth.MaskTexture()), 0u);
    // After the commit, canvas and mask hold the same picture, pixel for pixel, which is only
    // possible when their sizes agree.
    EXPECT_EQ(w.painter->canvasTexture->Pixels(), tooth.MaskTexture()->Pixels());
}

} // namespace

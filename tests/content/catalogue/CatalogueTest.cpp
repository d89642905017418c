// The catalogue as the application root builds it: nine skins per rarity, each print its own with a
// preview of its own; the patient's colour tables and eyes; the authored levels, each with a
// background, a tooth in every slot and work to do on teeth of its own; and all of it built
// without a logged problem. Then the authored run as the game plays it: one new activity a level.
#include "content/catalogue/EyeTextures.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/physics/MeshCollider.h"
#include "game/app/ApplicationManager.h"
#include "game/gameplay/GameAssets.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/Level.h"
#include "game/gameplay/Teeth.h"
#include "game/gameplay/TeethMeshControler.h"
#include "support/content/RootWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Tandor::Activity;
using Tandor::GameAssets;
using Tandor::Skin;
using testing::ElementsAreArray;

constexpr std::size_t kSlots = 12;

// One application root for the suite: building the catalogue is the slow part.
class CatalogueTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) s_problems.emplace_back(line);
        });
        s_world = std::make_unique<testing_support::RootWorld>();
        engine::Log::SetSink({});
    }
    static void TearDownTestSuite() { s_world.reset(); }

    static const GameAssets& Assets() { return *s_world->Root().m_gameAssets; }

    static inline std::unique_ptr<testing_support::RootWorld> s_world;
    static inline std::vector<std::string> s_problems;
};

bool OneColour(const engine::Texture2D& texture) {
    const auto& pixels = texture.Pixels();
    return std::all_of(pixels.begin(), pixels.end(), [&](engine::Color32 p) { return p == pixels.front(); });
}

bool AllOpaque(const engine::Texture2D& texture) {
    for (const engine::Color32& p : texture.Pixels())
        if (p.a != 255) return false;
    return true;
}

TEST_F(CatalogueTest, BuildingItLogsNoProblem) {
    EXPECT_TRUE(s_problems.empty()) << s_problems.front();
}

TEST_F(CatalogueTest, NineSkinsPerRarityEachPrintAndPreviewItsOwn) {
    std::set<std::string> names;
    std::vector<const engine::Texture2D*> prints;
    for (const Skin::Rarity rarity : {Skin::Rarity::COMMON, Skin::Rarity::RARE, Skin::Rarity::EPIC}) {
        SCOPED_TRACE("rarity " + std::to_string(static_cast<int>(rarity)));
        const auto* skins = Assets().SkinsOfType(static_cast<int>(rarity));
        ASSERT_NE(skins, nullptr);
        ASSERT_EQ(skins->size(), 9u);
        std::vector<const engine::Texture2D*> previews;
        for (const auto& skin : *skins) {
            ASSERT_NE(skin, nullptr);
            SCOPED_TRACE(skin->Name());
            EXPECT_TRUE(names.insert(skin->Name()).second) << "a second skin of that name";
            EXPECT_EQ(skin->SkinRarity(), rarity);
            ASSERT_TRUE(skin->SkinTexture() && skin->SkinPreview());
            EXPECT_EQ(skin->SkinTexture()->Width(), skin->SkinTexture()->Height());
            EXPECT_TRUE(AllOpaque(*skin->SkinTexture())) << "the T-shirt would show through";
            EXPECT_FALSE(OneColour(*skin->SkinTexture())) << "no motif on the print";
            // Commons take the patient's T-shirt colour, so the shop shows them tinted instead.
            EXPECT_EQ(skin->SkinPreview() == skin->SkinTexture(), rarity != Skin::Rarity::COMMON);
            for (const engine::Texture2D* other : previews)
                EXPECT_TRUE(skin->SkinPreview()->Pixels() != other->Pixels()) << "two previews alike";
            for (const engine::Texture2D* other : prints)
                EXPECT_TRUE(skin->SkinTexture()->Pixels() != other->Pixels()) << "two prints alike";
            previews.push_back(skin->SkinPreview().get());
            prints.push_back(skin->SkinTexture().get());
        }
    }
}

struct ColourTableCase {
    const char* name;
    std::vector<engine::Color> GameAssets::*table;
};

// Each level load draws from every table: none may be empty, and each entry is a colour of its own.
TEST_F(CatalogueTest, ColourTablesHoldDistinctOpaqueColours) {
    const ColourTableCase cases[] = {{"SkinColors", &GameAssets::SkinColors},
                                     {"HairColors", &GameAssets::HairColors},
                                     {"TShirtColors", &GameAssets::TShirtColors}};
    for (const ColourTableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<engine::Color>& table = Assets().*c.table;
        EXPECT_GE(table.size(), 5u) << "too few to tell patients apart";
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table[i].a, 1.f) << "entry " << i;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_NE(table[i], table[j]) << "entries " << j << " and " << i;
        }
    }
}

TEST_F(CatalogueTest, EyesAreOpaqueWithADarkPupilInTheMiddle) {
    const auto& eyes = Assets().EyesTexture;
    ASSERT_EQ(eyes.size(), 4u) << "brown, green, blue, hazel";
    for (std::size_t i = 0; i < eyes.size(); ++i) {
        SCOPED_TRACE(eyes[i] ? eyes[i]->name : "none");
        ASSERT_NE(eyes[i], nullptr);
        ASSERT_EQ(eyes[i]->Width(), content::kEyeTextureSize);
        ASSERT_EQ(eyes[i]->Height(), content::kEyeTextureSize);
        EXPECT_TRUE(AllOpaque(*eyes[i]));
        constexpr int kMiddle = content::kEyeTextureSize / 2;
        const engine::Color32 pupil = eyes[i]->GetPixel(kMiddle, kMiddle),
                              white = eyes[i]->GetPixel(kMiddle, 2);
        EXPECT_LT(pupil.r + pupil.g + pupil.b, 100);
        EXPECT_GT(white.r + white.g + white.b, 600);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_TRUE(eyes[i]->Pixels() != eyes[j]->Pixels()) << "the same iris as eye " << j;
    }
}

TEST_F(CatalogueTest, EveryLevelHasABackgroundAToothInEachSlotAndWork) {
    const auto& levels = Assets().levels;
    ASSERT_FALSE(levels.empty());
    ASSERT_NE(Assets().randomLevel, nullptr);
    EXPECT_EQ(Assets().randomLevel->teeth.size(), kSlots);
    EXPECT_NE(Assets().randomLevel->m_backgroundMaterial, nullptr);
    for (std::size_t k = 0; k < levels.size(); ++k) {
        SCOPED_TRACE("level " + std::to_string(k + 1));
        const Tandor::Level& level = *levels[k];
        const auto& background = level.m_backgroundMaterial;
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->Shader(), "Background");
        ASSERT_NE(background->mainTexture(), nullptr);
        EXPECT_TRUE(AllOpaque(*background->mainTexture()));
        if (k > 0) {
            EXPECT_NE(background, levels[k - 1]->m_backgroundMaterial) << "the same wall twice in a row";
        }
        ASSERT_EQ(level.teeth.size(), kSlots);
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            ASSERT_TRUE(level.teeth[slot]) << "slot " << slot;
            EXPECT_EQ(level.teeth[slot]->IsTopTeeth(), slot < kSlots / 2) << "slot " << slot;
        }
        EXPECT_TRUE(level.useCleaning() || level.useRepairing() || level.useCutting() ||
                    level.useRemoving() || level.useEngraving())
            << "nothing to do";
    }
}

// The tables are shared by every level: work that is only a flag (cleaning, removal, engraving) is
// set on a level's own copy of the tooth, which the tools' rays must still reach.
TEST_F(CatalogueTest, FlaggedWorkIsOnTheLevelsOwnTeeth) {
    std::set<const Tandor::Teeth*> templates;
    for (int slot = 0; slot < static_cast<int>(kSlots); ++slot)
        for (const auto& entry : *Assets().TeethTable(slot))
            templates.insert(entry.Get());
    int flagged = 0;
    for (std::size_t k = 0; k < Assets().levels.size(); ++k)
        for (const auto& tooth : Assets().levels[k]->teeth) {
            if (!tooth || !(tooth->HaveCleaning() || tooth->HaveRemoving() || tooth->HaveEngraving()))
                continue;
            ++flagged;
            SCOPED_TRACE("level " + std::to_string(k + 1) + ", " + tooth->GetObject().Name());
            EXPECT_EQ(templates.count(tooth.Get()), 0u) << "a shared template carries a level's work";
            const auto* collider = tooth->GetObject().GetComponent<engine::MeshCollider>();
            ASSERT_NE(collider, nullptr);
            EXPECT_NE(collider->sharedMesh, nullptr);
            EXPECT_TRUE(tooth->m_meshRenderer && tooth->m_teethMeshController);
        }
    EXPECT_GT(flagged, 0);
}

// The authored run as the game plays it, one level load at a time.
class AuthoredLevelsTest : public testing::Test {
protected:
    void SetUp() override {
        w.Step(3); // the data arrives at the root's first frame, the first level loads with it
        game = Tandor::GameManager::Instance();
        ASSERT_NE(game, nullptr);
    }

    // Loads authored level `index` (or a generated one past the end) as a restart does.
    void LoadLevel(int index) {
        w.Datas().level(index);
        game->Restart(false);
        w.Step();
    }

    testing_support::RootWorld w;
    Tandor::GameManager* game = nullptr;
};

TEST_F(AuthoredLevelsTest, AuthoredLevelsBringInOneActivityAtATimeThenMixThem) {
    const std::vector<std::vector<Activity>> expected{
        {Activity::Cleaning},
        {Activity::Repairing},
        {Activity::Cutting},
        {Activity::Removing},
        {Activity::Engraving},
        {Activity::Cleaning, Activity::Repairing},
        {Activity::Removing, Activity::Cleaning, Activity::Cutting},
    };
    ASSERT_EQ(Tandor::ApplicationManager::assets().levels.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("level " + std::to_string(k + 1));
        LoadLevel(static_cast<int>(k));
        std::vector<Activity> run{Activity::None};
        run.insert(run.end(), expected[k].begin(), expected[k].end());
        EXPECT_THAT(game->activities(), ElementsAreArray(run));
        ASSERT_EQ(game->teeth().size(), 12u);
    }
    // The first level past them is generated into the twelve slots.
    LoadLevel(static_cast<int>(expected.size()));
    EXPECT_GE(game->activities().size(), 4u);
    ASSERT_EQ(game->teeth().size(), 12u);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(game->teeth()[i]->GetObject().Parent(), game->m_teethParents[i].Get()) << "tooth " << i;
}

// A filling's gauge starts near empty and fills with the visible work: no cavity point counts as
// filled before the tool has touched it.
TEST_F(AuthoredLevelsTest, EveryFillingStartsWithItsGaugeNearlyEmpty) {
    constexpr float kMostAtStart = 0.05f;
    int fillings = 0;
    for (std::size_t k = 0; k < Tandor::ApplicationManager::assets().levels.size(); ++k) {
        LoadLevel(static_cast<int>(k));
        float sum = 0;
        int teeth = 0;
        for (const auto& tooth : game->teeth()) {
            if (!tooth || !tooth->HaveRepairing()) continue;
            const std::vector<float> points = tooth->m_teethMeshController->GetRepairingProgression();
            ASSERT_FALSE(points.empty());
            float done = 0;
            for (const float point : points)
                done += point;
            sum += done / static_cast<float>(points.size());
            ++teeth;
        }
        if (teeth == 0) continue;
        ++fillings;
        EXPECT_LT(sum / static_cast<float>(teeth), kMostAtStart) << "level " << k + 1;
    }
    EXPECT_EQ(fillings, 2) << "the authored filling levels";
}

} // namespace

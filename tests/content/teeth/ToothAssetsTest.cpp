// The tooth catalogue as the application root builds it: the six slot tables with their base tooth
// and work variants, the wiring of every template, and variants coming alive in a mouth.
#include "content/teeth/ToothAssets.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/physics/MeshCollider.h"
#include "game/app/ApplicationManager.h"
#include "game/gameplay/Teeth.h"
#include "support/content/RootWorld.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

using Tandor::GameAssets;
using Tandor::Teeth;
using Tandor::TeethMeshControler;
using Point = TeethMeshControler::Point;
using TeethTable = std::vector<engine::Ref<Teeth>>;

// Each row picks a table by pointer to member, so every test can run the same checks on all six
// tables in a loop. The flag upper is the value expected in m_isTopTeeth, and it also decides
// which texture scale and offset the overlay material must have.
struct TableCase {
    const char* name;
    TeethTable GameAssets::*table;
    bool upper;
};

constexpr std::array<TableCase, 6> kTables{{
    {"Top1Teeth", &GameAssets::Top1Teeth, true},
    {"Top2Teeth", &GameAssets::Top2Teeth, true},
    {"Top3Teeth", &GameAssets::Top3Teeth, true},
    {"Bottom1Teeth", &GameAssets::Bottom1Teeth, false},
    {"Bottom2Teeth", &GameAssets::Bottom2Teeth, false},
    {"Bottom3Teeth", &GameAssets::Bottom3Teeth, false},
}};

// One application root for the suite: building the catalogue is the slow part.
class ToothAssetsTest : public testing::Test {
protected:
    // gtest calls this once before the first test of the suite, and the teardown once after the
    // last. The tests therefore share one world, and a test that adds objects to it has to remove
    // them again.
    static void SetUpTestSuite() { s_world = std::make_unique<testing_support::RootOnlyWorld>(); }
    static void TearDownTestSuite() { s_world.reset(); }

    // Works between suite setup and teardown, since s_world is null outside them.
    static GameAssets& Assets() { return *s_world->Root().m_gameAssets; }
    static const TeethTable& Table(const TableCase& c) { return Assets().*c.table; }

    // The first entry from 1 on whose controller `has` accepts; fails the test without one.
    static const Teeth* VariantWith(const TableCase& c, bool (*has)(const TeethMeshControler&)) {
        const TeethTable& table = Table(c);
        // Starts at 1 because entry 0 is the base tooth. The entry and its controller are tested
        // before the call, so `has` can take a reference without a null check of its own.
        for (std::size_t i = 1; i < table.size(); ++i)
            if (table[i] && table[i]->m_teethMeshController && has(*table[i]->m_teethMeshController))
                return table[i].Get();
        // ADD_FAILURE records the failure and carries on, because gtest's fatal assertions need a
        // function returning void. The callers get null and have to assert the pointer before they
        // use it.
        ADD_FAILURE() << c.name << " has no such variant";
        return nullptr;
    }

    static inline std::unique_ptr<testing_support::RootWorld> s_world;
};

// A single selected point does not count as a cavity; two is the least. HasDeform sets the same
// limit for the overgrown tip.
bool HasCavity(const TeethMeshControler& c) {
    return c.cavitySelectedPoints().size() >= 2;
}
bool HasDeform(const TeethMeshControler& c) {
    return c.deformSelectedPoints().size() >= 2;
}

// The largest |D| among the points: the depth of a cavity, the growth of a tip.
float LargestOffset(const std::vector<Point>& points) {
    // Starting from 0 makes an empty list return 0, which then fails the callers' lower limits
    // instead of passing unnoticed.
    float largest = 0;
    for (const Point& point : points)
        largest = std::max(largest, glm::length(point.direction));
    return largest;
}

TEST_F(ToothAssetsTest, CatalogueHoldsTheToothLooksAtTheirSizes) {
    const GameAssets& assets = Assets();
    for (const auto& texture : {assets.CleanedTexture, assets.StainedTexture}) {
        // Fatal, because the next two lines read through the handle.
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), 256);
        EXPECT_EQ(texture->Height(), 256);
    }
    EXPECT_NE(assets.CavityMaterial, nullptr);
    ASSERT_FALSE(assets.EngravingTextures.empty());
    for (const auto& pattern : assets.EngravingTextures)
        EXPECT_NE(pattern, nullptr);
}

TEST_F(ToothAssetsTest, EveryTableHasABaseToothThenCavityAndOvergrownVariants) {
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.name);
        const TeethTable& table = Table(c);
        // Three is the least that fits a base tooth, a cavity variant and an overgrown one. It
        // also guards the use of table[0] below.
        ASSERT_GE(table.size(), 3u);
        // Checks every entry up front, so that the code below may dereference entries and
        // controllers freely.
        for (const auto& entry : table)
            ASSERT_TRUE(entry && entry->m_teethMeshController);
        // The base tooth has points, but none of them selected for work, so there is nothing on it
        // to fill or cut.
        const TeethMeshControler& base = *table[0]->m_teethMeshController;
        EXPECT_TRUE(base.cavitySelectedPoints().empty());
        EXPECT_TRUE(base.deformSelectedPoints().empty());
        EXPECT_FALSE(base.unselectPoints().empty());
        // Either kind of work is enough for an entry; the two VariantWith calls below make sure
        // that both kinds occur in the table.
        for (std::size_t i = 1; i < table.size(); ++i)
            EXPECT_TRUE(table[i]->HaveRepairing() || table[i]->HaveCutting())
                << "entry " << i << " has no work";

        // The asset holds the start shape: P = O + D, a cavity dug into the front face (+Z), an
        // overgrown tip lengthened toward the biting edge (+Y).
        const Teeth* cavity = VariantWith(c, HasCavity);
        const Teeth* overgrown = VariantWith(c, HasDeform);
        ASSERT_TRUE(cavity && overgrown);
        const auto& dug = cavity->m_teethMeshController->cavitySelectedPoints();
        // For example, O = (0, 0.05, -0.03) and D = (0, 0, 0.005) give P = (0, 0.05, -0.025): the
        // point moves straight back into the tooth, with no shift in x or y. The sum is compared
        // exactly, so P has to be stored as O + D without further rounding.
        for (const Point& point : dug) {
            EXPECT_EQ(point.position, point.originalPosition + point.direction);
            EXPECT_LT(point.originalPosition.z, 0.f) << "on the front face";
            EXPECT_GT(point.originalPosition.y, 0.f) << "on the crown";
            EXPECT_EQ(glm::vec2(point.direction), glm::vec2(0.f));
            EXPECT_GE(point.direction.z, 0.f);
        }
        // Single points may have zero depth, so the loop alone would accept a flat cavity. This
        // asks for real depth somewhere.
        EXPECT_GT(LargestOffset(dug), 0.004f);
        const auto& grown = overgrown->m_teethMeshController->deformSelectedPoints();
        // Measured on the base tooth at original positions, so the variant's own growth cannot
        // raise the limit. With a crown height of 0.1, a grown point must start above y = 0.06.
        float crownHeight = 0;
        for (const Point& point : table[0]->m_teethMeshController->unselectPoints())
            crownHeight = std::max(crownHeight, point.originalPosition.y);
        for (const Point& point : grown) {
            EXPECT_EQ(point.position, point.originalPosition + point.direction);
            EXPECT_GT(point.originalPosition.y, 0.6f * crownHeight) << "at the tip";
            EXPECT_GE(point.direction.y, 0.f);
        }
        // As with the cavity, single points may stay in place, but the longest offset has to be
        // clearly visible as growth.
        EXPECT_GT(LargestOffset(grown), 0.01f);
    }
}

TEST_F(ToothAssetsTest, EveryTemplateIsWiredToItsOwnComponents) {
    for (const TableCase& c : kTables) {
        for (const auto& entry : Table(c)) {
            ASSERT_TRUE(entry);
            const Teeth& teeth = *entry;
            const engine::Object& tooth = teeth.GetObject();
            SCOPED_TRACE(tooth.Name());
            EXPECT_EQ(tooth.Tag(), "Untagged");
            ASSERT_TRUE(teeth.m_meshRenderer && teeth.m_teethMeshController && teeth.m_cleanParticles);
            // Addresses are compared, so a template whose reference leads to a component on
            // another tooth fails, even if the two teeth look alike.
            EXPECT_EQ(&teeth.m_meshRenderer->GetObject(), &tooth);
            EXPECT_EQ(&teeth.m_teethMeshController->GetObject(), &tooth);
            // Fatal, because slots 0 and 1 are indexed next: the tooth's own material first, the
            // overlay second.
            ASSERT_EQ(teeth.m_meshRenderer->MaterialCount(), 2u);
            const auto& overlay = teeth.m_meshRenderer->sharedMaterials[1];
            ASSERT_TRUE(teeth.m_meshRenderer->sharedMaterials[0] && overlay);
            EXPECT_NE(overlay->GetTexture("_MaskTex"), nullptr);
            // Under the usual uv * scale + offset, a scale of -1 with an offset of 1 turns the
            // picture by half a turn: (0.2, 0.7) becomes (0.8, 0.3). Lower teeth keep their
            // coordinates unchanged.
            EXPECT_EQ(overlay->mainTextureScale, c.upper ? glm::vec2(-1.f) : glm::vec2(1.f));
            EXPECT_EQ(overlay->mainTextureOffset, c.upper ? glm::vec2(1.f) : glm::vec2(0.f));

            const auto* display = tooth.GetComponent<engine::MeshFilter>();
            const auto* collider = tooth.GetComponent<engine::MeshCollider>();
            ASSERT_TRUE(display && collider);
            EXPECT_NE(display->sharedMesh, nullptr);
            // The same mesh object, not an equal one, so that rays hit exactly the shape on
            // display.
            EXPECT_EQ(collider->sharedMesh, display->sharedMesh);

            const engine::Object& sparkle = teeth.m_cleanParticles->GetObject();
            EXPECT_EQ(sparkle.Name(), "Sparkle");
            EXPECT_EQ(sparkle.Parent(), &tooth);
            // Neither looping nor starting by itself, the sparkle has to be started by other code.
            EXPECT_FALSE(teeth.m_cleanParticles->definition.looping);
            EXPECT_FALSE(teeth.m_cleanParticles->definition.playOnAwake);

            EXPECT_EQ(teeth.m_isTopTeeth, c.upper);
            EXPECT_FALSE(teeth.m_useCleaning || teeth.m_useRemoving || teeth.HaveEngraving())
                << "work flags are the level's";
        }
    }
}

TEST_F(ToothAssetsTest, VariantsComeAliveInTheMouthWithTheirWorkCues) {
    engine::World& world = *s_world->world;
    engine::Object& mouth = world.CreateObject("Mouth");
    // Holds the template a copy was made from and which cue children the copy must have. An
    // overgrown variant expects the base child, a cavity variant the cavity child, and the base
    // tooth neither.
    struct Alive {
        const Teeth* teeth;
        bool cavity;
        bool base;
    };
    std::vector<std::pair<const Teeth*, Alive>> instances;
    for (const TableCase& c : kTables) {
        const Teeth* cavity = VariantWith(c, HasCavity);
        const Teeth* overgrown = VariantWith(c, HasDeform);
        ASSERT_TRUE(cavity && overgrown);
        // Three copies for each of six tables, 18 in all, are made under the mouth before the
        // world steps.
        for (const Alive& variant : {Alive{Table(c)[0].Get(), false, false}, Alive{cavity, true, false},
                                     Alive{overgrown, false, true}}) {
            const engine::Object& copy = world.Instantiate(variant.teeth->GetObject(), &mouth);
            instances.push_back({copy.GetComponent<Teeth>(), variant});
        }
    }
    // The checks below read the copies after this one step, which all of them share.
    s_world->Step();

    for (const auto& [teeth, variant] : instances) {
        ASSERT_NE(teeth, nullptr);
        const engine::Object& tooth = teeth->GetObject();
        SCOPED_TRACE(tooth.Name());
        EXPECT_EQ(tooth.Parent(), &mouth);
        ASSERT_NE(teeth->StainTexture(), nullptr);
        EXPECT_EQ(teeth->StainTexture()->Width(), 256);
        EXPECT_EQ(teeth->StainTexture()->Height(), 256);
        EXPECT_EQ(teeth->IsTopTeeth(), variant.teeth->m_isTopTeeth);

        // The copy's references point into the copy, which shows its live mesh.
        ASSERT_TRUE(teeth->m_teethMeshController && teeth->m_cleanParticles);
        EXPECT_EQ(&teeth->m_teethMeshController->GetObject(), &tooth);
        EXPECT_EQ(teeth->m_cleanParticles->GetObject().Parent(), &tooth);
        const auto& live = teeth->m_teethMeshController->CurrentMesh();
        ASSERT_NE(live, nullptr);
        EXPECT_EQ(tooth.GetComponent<engine::MeshFilter>()->sharedMesh, live);
        EXPECT_EQ(tooth.GetComponent<engine::MeshCollider>()->sharedMesh, live);
        EXPECT_EQ(teeth->m_cleanParticles->definition.shapeMesh, live);

        // The cue children carry the copy's own name plus a suffix. Their presence is compared
        // both ways, so a stray child on a healthy tooth fails just like a missing one on a
        // variant.
        const engine::Object* cavity = tooth.FindChild(tooth.Name() + "_cavity");
        const engine::Object* base = tooth.FindChild(tooth.Name() + "_base");
        EXPECT_EQ(cavity != nullptr, variant.cavity);
        EXPECT_EQ(base != nullptr, variant.base);
        // The expectation above does not stop the test, so the pointer can still be null here.
        if (base) {
            EXPECT_FALSE(base->ActiveSelf()) << "hidden until cutting";
        }
        const auto& target = teeth->m_teethMeshController->BaseMesh();
        if (variant.cavity || variant.base) {
            ASSERT_NE(target, nullptr);
            // Compares the vertex values, not the handles: two separate meshes of the same shape
            // would leave the tools nothing to move and fail.
            EXPECT_NE(live->vertices, target->vertices)
                << "the live mesh starts at the start shape, the base mesh is the healthy one";
        } else {
            EXPECT_EQ(target, nullptr) << "a healthy tooth moves nothing";
            EXPECT_EQ(live, variant.teeth->GetObject().GetComponent<engine::MeshFilter>()->sharedMesh)
                << "and shows its template's mesh";
        }
    }
    // The world outlives this test, so the mouth is taken out of it again.
    world.DestroyImmediate(mouth);
}

} // namespace

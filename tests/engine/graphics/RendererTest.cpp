// Renderers: private material copies, and what survives a prefab instantiation.
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace {

// Covers how renderers share materials and when they make private copies, what an instance takes
// over from its prefab, and where a sprite's corners lie. GetMaterial is the step that matters: it
// replaces the shared material in a slot with a copy owned by that renderer and returns the same
// copy from then on. The tests therefore compare pointers before and after it to tell sharing from
// copying. The fixture supplies two materials that stand for assets and must keep their values.
class RendererTest : public testing::Test {
protected:
    RendererTest() {
        asset->color(engine::Color(0.5f, 0.5f, 0.5f));
        overlay->SetFloat("_Blink", 1.f);
    }

    testing_support::HeadlessWorld w;
    std::shared_ptr<engine::Material> asset = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> overlay = std::make_shared<engine::Material>("Overlay");
};

TEST_F(RendererTest, GetMaterialCopiesOnceAndLeavesTheAssetAlone) {
    auto& a = w.Create("a").AddComponent<engine::MeshRenderer>();
    auto& b = w.Create("b").AddComponent<engine::MeshRenderer>();
    a.sharedMaterials = {asset, overlay};
    // Both renderers start from the same two materials, so a change that leaks out of the first
    // one's copy would show in the second.
    b.sharedMaterials = {asset, overlay};

    engine::Material* own = a.GetMaterial(0);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, asset.get());
    EXPECT_EQ(a.sharedMaterials[0].get(), own) << "the copy replaces the shared material";
    EXPECT_EQ(a.sharedMaterials[1], overlay) << "only the slot asked for is copied";
    EXPECT_EQ(a.GetMaterial(0), own) << "later calls return the same copy";

    // Colouring the copy must reach neither the asset nor the other renderer, which still holds
    // the asset itself until its own GetMaterial call below.
    own->color(engine::Color(1, 0, 0));
    EXPECT_EQ(asset->color(), engine::Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(b.sharedMaterials[0], asset);
    EXPECT_NE(b.GetMaterial(0), own);
    EXPECT_EQ(b.GetMaterial(0)->color(), engine::Color(0.5f, 0.5f, 0.5f));
}

TEST_F(RendererTest, NoMaterialPastTheEndOrInAnEmptySlot) {
    auto& renderer = w.Create("r").AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer.GetMaterial(0), nullptr);
    // An empty slot ahead of a filled one: the null must be returned as it is, and the slot behind
    // it must still be copied.
    renderer.sharedMaterials = {nullptr, asset};
    EXPECT_EQ(renderer.GetMaterial(0), nullptr);
    EXPECT_NE(renderer.GetMaterial(1), nullptr);
    EXPECT_EQ(renderer.GetMaterial(2), nullptr);
}

// However a slot gets a new shared material, the renderer must copy it rather than hand out the asset.
TEST_F(RendererTest, ANewSharedMaterialIsCopiedAgain) {
    auto& renderer = w.Create("r").AddComponent<engine::MeshRenderer>();
    renderer.sharedMaterials = {asset};
    // Called for its effect only: the slot now holds a private copy, so the renderer has to notice
    // below that the slot was given something else.
    renderer.GetMaterial(0);

    renderer.SetSharedMaterial(0, overlay);
    EXPECT_EQ(renderer.sharedMaterials[0], overlay);
    engine::Material* fromSetter = renderer.GetMaterial(0);
    EXPECT_NE(fromSetter, overlay.get());
    EXPECT_EQ(fromSetter->Shader(), "Overlay");

    // This goes around the setter, so a flag cleared only in SetSharedMaterial would be stale here
    // and the asset itself would be handed out.
    renderer.sharedMaterials[0] = asset; // assigned directly
    EXPECT_NE(renderer.GetMaterial(0), asset.get());

    // The list has one slot, and setting index 2 grows it to three, leaving index 1 null.
    renderer.SetSharedMaterial(2, overlay);
    ASSERT_EQ(renderer.MaterialCount(), 3u);
    EXPECT_EQ(renderer.sharedMaterials[1], nullptr) << "slots in between stay empty";
    EXPECT_NE(renderer.GetMaterial(2), overlay.get());
}

TEST_F(RendererTest, InstanceKeepsTheDisplayAndMakesItsOwnCopies) {
    auto& prefab = w.world->CreatePrefab("tooth");
    prefab.AddComponent<engine::MeshFilter>().sharedMesh = std::make_shared<engine::Mesh>();
    auto& renderer = prefab.AddComponent<engine::MeshRenderer>();
    renderer.sharedMaterials = {asset};
    renderer.visible = false;
    // The prefab already owns a private copy when it is instantiated. That is the risky case: an
    // instance that also took over the ownership would change the prefab's material.
    engine::Material* prefabCopy = renderer.GetMaterial(0);
    prefabCopy->color(engine::Color(0, 0, 1));
    auto& mark = prefab.AddComponent<engine::SpriteRenderer>();
    mark.sortingOrder = 3;
    mark.size = {2, 1};

    engine::Object& instance = w.world->Instantiate(prefab);
    auto* filter = instance.GetComponent<engine::MeshFilter>();
    auto* copy = instance.GetComponent<engine::MeshRenderer>();
    auto* sprite = instance.GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(sprite, nullptr);
    // The mesh is shared by pointer, not duplicated for each instance.
    EXPECT_EQ(filter->sharedMesh, prefab.GetComponent<engine::MeshFilter>()->sharedMesh);
    EXPECT_FALSE(copy->visible);
    EXPECT_EQ(sprite->sortingOrder, 3);
    EXPECT_EQ(sprite->size, glm::vec2(2, 1));

    EXPECT_EQ(copy->sharedMaterials[0].get(), prefabCopy) << "it starts looking like the prefab";
    // The first request on the instance makes the copy, taken from the prefab's blue material and
    // not from the grey asset.
    engine::Material* own = copy->GetMaterial(0);
    EXPECT_NE(own, prefabCopy) << "the prefab's copy is not the instance's to change";
    EXPECT_EQ(own->color(), engine::Color(0, 0, 1));
}

TEST_F(RendererTest, SpriteCornersFollowTheTransform) {
    auto& object = w.Create("mark");
    object.GetTransform().localPosition = {10, 0, 0};
    object.GetTransform().localRotation = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 0, 1));
    object.GetTransform().localScale = {2, 2, 2};
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.size = {1, 0.5f};

    // The corners run from the lower left through the lower right and upper right to the upper
    // left, in the sprite's own axes. The first is (-0.5, -0.25), which turns into (0.25, -0.5),
    // doubles to (0.5, -1) and ends at (10.5, -1).
    const auto corners = sprite.WorldCorners();
    // Local (x, y) turns into (-y, x), doubled, then moved by 10 along x.
    const glm::vec3 expected[] = {{10.5f, -1, 0}, {10.5f, 1, 0}, {9.5f, 1, 0}, {9.5f, -1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[static_cast<std::size_t>(i)].x, expected[i].x, 1e-5f) << "corner " << i;
        EXPECT_NEAR(corners[static_cast<std::size_t>(i)].y, expected[i].y, 1e-5f) << "corner " << i;
        EXPECT_NEAR(corners[static_cast<std::size_t>(i)].z, expected[i].z, 1e-5f) << "corner " << i;
    }
}

} // namespace

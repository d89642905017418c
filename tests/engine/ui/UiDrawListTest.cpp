// The draw list holds each enabled canvas in sorting order, and in it the visible graphics in
// hierarchy order, in pixels, with the canvas groups' alpha applied and masks as clips; a
// desaturating material greys its graphic; UI particles draw as squares about their rectangle's middle.
#include "engine/ui/detail/UiDrawList.h"
#include "engine/graphics/Material.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiParticles.h"
#include "support/engine/UiWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

// The window is 540 by 960, at which one canvas unit comes out as half a pixel, so the tests place
// objects in canvas units and expect halved numbers. Panel adds a graphic, ui.Draw() rebuilds the
// list, and the checks read it back.
class UiDrawListTest : public testing::Test {
protected:
    // Returns the Image, not its object, so that a test can go on to change the colour or disable
    // the component; GetObject() gives the parent for further panels.
    engine::Image& Panel(engine::Object& parent, const char* name, glm::vec2 position = {0, 0},
                         glm::vec2 size = {100, 100}) {
        return ui.Place(parent, name, position, size).AddComponent<engine::Image>();
    }
    // "canvas: graphic graphic | canvas: ..." in draw order.
    std::vector<std::string> Order() {
        std::vector<std::string> order;
        const auto& list = ui.Draw();
        // The canvases share one flat item array, and a batch is a run in it. A wrong firstItem or
        // itemCount would therefore show up as names under the wrong canvas.
        for (const auto& batch : list.canvases) {
            std::string line = batch.canvas->GetObject().Name() + ":";
            for (std::uint32_t i = batch.firstItem; i < batch.firstItem + batch.itemCount; ++i)
                line += " " + list.items[i].graphic->GetObject().Name();
            order.push_back(line);
        }
        return order;
    }

    testing_support::UiWorld ui{540, 960};
};

TEST_F(UiDrawListTest, CanvasesDrawInSortingOrderAndGraphicsInHierarchyOrder) {
    auto& popup = ui.MakeCanvas("popup", 5);
    auto& hud = ui.MakeCanvas("hud", 0);
    // The bar is both a graphic and a parent: it must come before its own children, and they
    // before its later sibling "button".
    auto& bar = Panel(hud, "bar").GetObject();
    Panel(bar, "gauge");
    Panel(bar, "label");
    Panel(hud, "button");
    Panel(popup, "window");
    // Three ways to be left out: an inactive object, a disabled component and a colour with zero
    // alpha.
    auto& hidden = Panel(hud, "hidden").GetObject();
    hidden.SetActive(false);
    Panel(hud, "disabled").SetEnabled(false);
    Panel(hud, "clear").color.a = 0;
    // A canvas inside the hud's branch makes a batch of its own. Its order 1 puts it between the
    // hud (0) and the popup (5), away from its parent "bar".
    auto& nested = bar.CreateChild("nested");
    nested.AddComponent<engine::Canvas>().sortingOrder = 1;
    Panel(nested, "on top of the hud");
    EXPECT_THAT(Order(),
                ElementsAre("hud: bar gauge label button", "nested: on top of the hud", "popup: window"));

    // The order is taken afresh at each draw, so a change on the live component counts at once: -1
    // now comes before the hud's 0.
    popup.GetComponent<engine::Canvas>()->sortingOrder = -1;
    EXPECT_THAT(Order(),
                ElementsAre("popup: window", "hud: bar gauge label button", "nested: on top of the hud"));
}

TEST_F(UiDrawListTest, VerticesAreInScreenPixels) {
    auto& canvas = ui.MakeCanvas("canvas");
    Panel(canvas, "panel", {100, 200}, {300, 400});
    const auto& list = ui.Draw();
    // An assertion, since the loop below indexes four vertices.
    ASSERT_EQ(list.vertices.size(), 4u);
    // The far corner is position plus size, halved: (100 + 300) / 2 = 200 and (200 + 400) / 2 =
    // 300. The corners run around the quad, so vertices 0 and 2 are opposite.
    const glm::vec2 expected[] = {{50, 100}, {200, 100}, {200, 300}, {50, 300}}; // half scale
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(list.vertices[i].position, expected[i]) << i;
    EXPECT_EQ(list.items[0].texture, nullptr) << "no sprite: plain colour";
    EXPECT_FALSE(list.items[0].clipped);
}

TEST_F(UiDrawListTest, CanvasGroupAlphasMultiplyDownTheHierarchy) {
    auto& canvas = ui.MakeCanvas("canvas");
    auto& outer = ui.Place(canvas, "outer", {0, 0}, {500, 500});
    outer.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    auto& inner = Panel(outer, "inner");
    inner.color.a = 0.8f;
    // A group on the graphic's own object counts too: 0.8 * 0.5 * 0.5 = 0.2.
    inner.GetObject().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    Panel(outer, "sibling");
    const auto& list = ui.Draw();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_FLOAT_EQ(list.vertices[list.items[0].firstVertex].color.a, 0.2f);
    EXPECT_FLOAT_EQ(list.vertices[list.items[1].firstVertex].color.a, 0.5f) << "only the outer group";

    outer.GetComponent<engine::CanvasGroup>()->alpha = 0;
    EXPECT_TRUE(ui.Draw().items.empty()) << "a transparent group hides its branch";
}

TEST_F(UiDrawListTest, MasksClipTheirBranchToTheirPixelBounds) {
    auto& canvas = ui.MakeCanvas("canvas");
    auto& outer = ui.Place(canvas, "outer", {0, 0}, {400, 400});
    outer.AddComponent<engine::RectMask>();
    // Placed relative to the outer mask, it spans 200 to 600 units while the outer one spans 0 to
    // 400. They overlap from 200 to 400, which is pixel 100 with a size of 100.
    auto& inner = ui.Place(outer, "inner", {200, 200}, {400, 400});
    inner.AddComponent<engine::RectMask>();
    // Larger than both masks, so that the clip can come from them alone.
    Panel(inner, "content", {0, 0}, {1000, 1000});
    Panel(canvas, "outside");
    const auto& list = ui.Draw();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_TRUE(list.items[0].clipped);
    EXPECT_EQ(list.items[0].clip, (engine::ScreenRect{{100, 100}, {100, 100}})) << "both masks, in pixels";
    EXPECT_FALSE(list.items[1].clipped);
}

TEST_F(UiDrawListTest, AReusedListKeepsItsMemory) {
    auto& canvas = ui.MakeCanvas("canvas");
    for (int i = 0; i < 20; ++i)
        Panel(canvas, "panel");
    ui.Draw();
    // Taken after the first draw, which had to grow the vectors; a second draw of the same scene
    // must fit in that memory.
    const auto* vertices = ui.list.vertices.data();
    const auto* items = ui.list.items.data();
    ui.Draw();
    EXPECT_EQ(ui.list.vertices.data(), vertices);
    EXPECT_EQ(ui.list.items.data(), items);
    // 20 and not 40: the list is emptied before it is refilled.
    EXPECT_EQ(ui.list.items.size(), 20u);
}

} // namespace

TEST_F(UiDrawListTest, OnlyTheDesaturatingMaterialGreysAGraphic) {
    struct Case {
        const char* shader; // none: no material
        float amount;
        float desaturation;
    };
    // The amount counts only with the desaturating shader, and 3 is clamped to 1.
    const Case cases[] = {{nullptr, 0.8f, 0},
                          {"Standard", 0.8f, 0},
                          {engine::kDesaturateShader, 0.8f, 0.8f},
                          {engine::kDesaturateShader, 3, 1}};
    for (const Case& c : cases) {
        // A world for each case, so that its list holds a single item.
        testing_support::UiWorld world{540, 960};
        auto& image = world.Place(world.MakeCanvas("canvas"), "card", {0, 0}, {100, 100})
                          .AddComponent<engine::Image>();
        if (c.shader) {
            image.material = std::make_shared<engine::Material>(c.shader);
            image.material->SetFloat(engine::kDesaturateAmount, c.amount);
        }
        const auto& list = world.Draw();
        ASSERT_EQ(list.items.size(), 1u);
        EXPECT_FLOAT_EQ(list.items[0].desaturation, c.desaturation) << (c.shader ? c.shader : "none");
    }
}

TEST_F(UiDrawListTest, UiParticlesDrawEachParticleAboutTheMiddleOfTheirRectangle) {
    auto& object = ui.Place(ui.MakeCanvas("canvas"), "sparkles", {0, 0}, {200, 200});
    engine::ParticleSystem::Definition still;
    // Without speed or radius both particles stay at the middle, so their corners can be stated
    // exactly: the middle is at 50 pixels and half of 20 units is 5, giving 45 and 55.
    still.startSize = 20;
    still.startSpeed = 0;
    still.shapeRadius = 0;
    auto& system = object.AddComponent<engine::ParticleSystem>(still);
    object.AddComponent<engine::UiParticles>();
    system.Emit(2);
    const auto& list = ui.Draw();
    ASSERT_EQ(list.vertices.size(), 8u);
    for (std::size_t q = 0; q < 2; ++q) {
        EXPECT_EQ(list.vertices[4 * q].position, glm::vec2(45, 45)) << q; // half scale
        EXPECT_EQ(list.vertices[4 * q + 2].position, glm::vec2(55, 55)) << q;
    }
}

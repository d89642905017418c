// A button clicks when a press on it is released over it while it and every canvas group above it
// are interactable; its state tints its graphic.
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/engine/UiWorld.h"

#include <gtest/gtest.h>

using engine::Selectable;

namespace {

class ButtonTest : public testing::Test {
protected:
    ButtonTest() {
        panel.AddComponent<engine::CanvasGroup>();
        image.color = {1, 1, 1, 1};
        // Added in the fixture, so every test starts with one listener. It captures this fixture,
        // which has to outlive the button's last click.
        button.onClick.Add([this] { ++clicks; });
        button.colors.fadeDuration = 0; // tints reach their colour in one frame
    }
    // Each pointer helper queues one event and runs one frame, so the button's state and tint can
    // be checked right after the call.
    void Press(glm::vec2 at) {
        ui.input.PressPointer(0, at);
        ui.w.Step();
    }
    void Move(glm::vec2 to) {
        ui.input.MovePointer(0, to);
        ui.w.Step();
    }
    void Release() {
        ui.input.ReleasePointer(0);
        ui.w.Step();
    }

    testing_support::UiWorld ui;
    engine::Object& canvas = ui.MakeCanvas("canvas");
    engine::Object& panel = ui.Place(canvas, "panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    engine::Object& object = ui.Place(panel, "button", {100, 100}, {200, 80});
    // No test assigns a target graphic, yet the button tints this image: it finds the graphic on
    // its own object.
    engine::Image& image = object.AddComponent<engine::Image>();
    engine::Button& button = object.AddComponent<engine::Button>();
    int clicks = 0;
};

TEST_F(ButtonTest, AClickNeedsAnInteractableButtonAndAReleaseOverIt) {
    struct Case {
        const char* what;
        bool interactable;
        bool groupInteractable;
        glm::vec2 release;
        int clicks;
    };
    // The button covers x from 100 to 300, so (150,120) is on it and (350,120) is off its right
    // side. The last three cases each change one condition of the first.
    const Case cases[] = {
        {"pressed and released over it", true, true, {150, 120}, 1},
        {"released off it", true, true, {350, 120}, 0},
        {"not interactable", false, true, {150, 120}, 0},
        {"its canvas group is not interactable", true, false, {150, 120}, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        // Both flags are written for every case, since the cases share one button and one group.
        button.interactable = c.interactable;
        panel.GetComponent<engine::CanvasGroup>()->interactable = c.groupInteractable;
        Press({150, 120});
        Move(c.release);
        Release();
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST_F(ButtonTest, AHiddenOrDisabledGroupNoLongerBlocks) {
    panel.GetComponent<engine::CanvasGroup>()->interactable = false;
    // A disabled group no longer counts, even though its interactable flag is still false.
    // IsInteractable sees this at once, without a frame.
    panel.GetComponent<engine::CanvasGroup>()->SetEnabled(false);
    EXPECT_TRUE(button.IsInteractable());
    Press({150, 120});
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TheStateFollowsThePointerAndTintsTheGraphic) {
    EXPECT_EQ(button.CurrentState(), Selectable::State::Normal);
    Press({150, 120});
    EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed);
    EXPECT_EQ(image.tint, button.colors.pressed);
    Move({400, 120});
    EXPECT_EQ(button.CurrentState(), Selectable::State::Normal) << "dragged off: no longer pressed";
    // The press stays with the button while the pointer is away, so coming back needs no new
    // press.
    Move({160, 120});
    EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed) << "back over it";
    Release();
    EXPECT_EQ(button.CurrentState(), Selectable::State::Normal) << "a lifted finger leaves";
    EXPECT_EQ(image.tint, button.colors.normal);

    panel.GetComponent<engine::CanvasGroup>()->interactable = false;
    // Nothing touches the button here; the frame lets it notice the change in the group above it
    // and apply the new tint.
    ui.w.Step();
    EXPECT_EQ(button.CurrentState(), Selectable::State::Disabled);
    EXPECT_EQ(image.tint, button.colors.disabled);
    EXPECT_EQ(ui.Draw().vertices[0].color.a, button.colors.disabled.a) << "the tint reaches the draw list";
}

TEST_F(ButtonTest, TheTintFadesOverItsDuration) {
    button.colors.fadeDuration = 0.1f;
    Press({150, 120}); // one frame of 1/60 s
    // The fade takes 6 frames and one has run, so red lies strictly between its start at 1 and the
    // pressed colour. The 10 further frames more than cover the rest, and the tint must then match
    // exactly.
    EXPECT_GT(image.tint.r, button.colors.pressed.r);
    EXPECT_LT(image.tint.r, 1.f);
    ui.w.Step(10);
    EXPECT_EQ(image.tint, button.colors.pressed);
}

TEST_F(ButtonTest, AnInstanceKeepsTheSettingsButNotTheListeners) {
    button.interactable = false;
    auto& copy = ui.w.world->Instantiate(object, &panel);
    auto* cloned = copy.GetComponent<engine::Button>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_FALSE(cloned->interactable);
    // The original has the fixture's listener, so an empty list shows that it was left out and not
    // merely absent. Clicks on the copy would otherwise add to this fixture's count.
    EXPECT_TRUE(cloned->onClick.Empty());
    // The reference is redirected to the copy's image. If it still pointed to the original's, the
    // copy would tint another button.
    EXPECT_EQ(cloned->targetGraphic.Get(), copy.GetComponent<engine::Image>()) << "its own image";
}

} // namespace

#pragma once
// A game world (application root loaded) with a 1080 x 1920 screen, so canvas units are pixels, and
// a canvas carrying the main scene's UI manager with a few tiny screens made here: three panels, a
// plain popup that cannot be closed by back, a closable popup, a confirm popup with its buttons, the
// quit confirmation and the processing overlay. Everything is created at once, as a scene load does,
// and stepped through its first frame. Buttons are pressed through the engine's pointer input.

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/ui/AConfirmPopup.h"
#include "game/ui/LeaveGamePopup.h"
#include "game/ui/MainSceneUIManager.h"
#include "game/ui/ProcessingPopup.h"
#include "game/ui/PushButton.h"
#include "support/game/GameWorld.h"

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_testing {

// A panel whose answer to a back request the test chooses; it counts the questions.
struct AnsweringPanel : Tandor::UI::AUIPanel {
    bool answer = true;
    int asked = 0;
    bool OnBackAction() override {
        ++asked;
        return answer;
    }
};
struct PanelA : AnsweringPanel {};
struct PanelB : AnsweringPanel {};
struct PanelC : AnsweringPanel {};

struct PlainPopup : Tandor::UI::AUIPopup {
    int closes = 0; // OnClose calls
    void OnClose() override { ++closes; }
};
struct ClosablePopup : Tandor::UI::AClosablePopup {};
struct ConfirmPopup : Tandor::UI::AConfirmPopup {};

// What the engine's log wrote during the fixture's life.
struct LogLine {
    engine::LogLevel level;
    std::string text;
};

class UiFixture : public testing::Test {
public:
    // Where the popups' buttons lie, in pixels from the screen's bottom-left corner (their centres).
    static constexpr glm::vec2 kCloseAt{200, 1650};
    static constexpr glm::vec2 kAcceptAt{300, 450};
    static constexpr glm::vec2 kDeclineAt{800, 450};
    static constexpr glm::vec2 kPanelButtonAt{540, 960};

protected:
    UiFixture();
    ~UiFixture() override;

    // A 200 x 100 button centred on `at`, its label and icon below an animated child.
    Tandor::UI::PushButton& MakeButton(engine::Object& parent, const char* name, glm::vec2 at);
    engine::Object& MakeScreen(const char* name); // a full-screen child of the canvas, no graphic

    void Step(int frames = 1) { game.Step(frames); }
    void Press(glm::vec2 at); // the pointer goes down there (applied next frame), one frame
    void Release();           // the pointer comes up where it is, one frame
    void Tap(glm::vec2 at);   // press, then release over the same spot
    void PressBack();         // the device's back key, one frame
    bool Shown(const engine::Component& screen) const { return screen.GetObject().ActiveSelf(); }
    std::vector<std::string> Lines(engine::LogLevel level) const;

    testing_support::GameWorld game;
    engine::Input& input;
    std::vector<LogLine> log;
    engine::Object* canvasObject = nullptr;
    engine::Object* buttonScreen = nullptr; // an always shown screen for button tests
    Tandor::Scene::MainScene::UI::MainSceneUIManager* ui = nullptr;
    PanelA* panelA = nullptr;
    PanelB* panelB = nullptr;
    PanelC* panelC = nullptr;
    PlainPopup* plainPopup = nullptr;
    ClosablePopup* closablePopup = nullptr; // no close button: back is its only way out
    ConfirmPopup* confirmPopup = nullptr;   // close, accept and decline buttons
    Tandor::Scene::MainScene::UI::LeaveGamePopup* leavePopup = nullptr; // accept and decline buttons
    Tandor::UI::ProcessingPopup* processing = nullptr;
};

} // namespace ui_testing

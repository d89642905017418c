/*
 * Builds a small canvas around the real UI manager and lets tests drive it with a pointer and a
 * back key. The constructor assembles the whole tree while the canvas is inactive, links the
 * components to each other, then activates it and runs one frame. Press, Release and PressBack
 * each send one input and step one frame, so a test can check the result as soon as they return.
 * Log lines gather in a list through a sink that lives exactly as long as the fixture.
 */
#include "UiFixture.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ui_testing {

namespace {

// The first two pairs span the parent from corner to corner, so the zero position and size at the
// end leave the rectangle equal to its parent.
const engine::RectTransformDef kFullScreen{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

} // namespace

// The reference comes from the world inside game, so game must stay declared before input in the
// class.
UiFixture::UiFixture() : input(engine::Input::Of(*game.world)) {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
        // The view is copied into a string because the entry is read long after the logging call
        // has returned.
        log.push_back({level, std::string(line)});
    });
    input.SetScreen(1080, 1920, 0);

    // Built hidden and shown at once, as a scene load does: references first, then creation.
    canvasObject = &game.Create("canvas");
    canvasObject->SetActive(false);
    canvasObject->AddComponent<engine::Canvas>();
    ui = &canvasObject->AddComponent<Tandor::Scene::MainScene::UI::MainSceneUIManager>();

    panelA = &MakeScreen("panel A").AddComponent<PanelA>();
    panelB = &MakeScreen("panel B").AddComponent<PanelB>();
    panelC = &MakeScreen("panel C").AddComponent<PanelC>();
    buttonScreen = &MakeScreen("buttons");

    plainPopup = &MakeScreen("plain popup").AddComponent<PlainPopup>();
    closablePopup = &MakeScreen("closable popup").AddComponent<ClosablePopup>();
    auto& confirmObject = MakeScreen("confirm popup");
    confirmPopup = &confirmObject.AddComponent<ConfirmPopup>();
    // The buttons are children of the popup's own object, so they show and hide with it.
    confirmPopup->m_closeButton = &MakeButton(confirmObject, "close", kCloseAt);
    confirmPopup->m_acceptButton = &MakeButton(confirmObject, "accept", kAcceptAt);
    confirmPopup->m_declineButton = &MakeButton(confirmObject, "decline", kDeclineAt);
    auto& leaveObject = MakeScreen("leave popup");
    leavePopup = &leaveObject.AddComponent<Tandor::Scene::MainScene::UI::LeaveGamePopup>();
    leavePopup->m_acceptButton = &MakeButton(leaveObject, "yes", kAcceptAt);
    leavePopup->m_declineButton = &MakeButton(leaveObject, "no", kDeclineAt);

    auto& processingObject = MakeScreen("processing");
    processing = &processingObject.AddComponent<Tandor::UI::ProcessingPopup>();
    processing->m_message = &processingObject.CreateChild("message").AddComponent<engine::Text>();
    // Switched off by itself, so activating the canvas below does not show it.
    processingObject.SetActive(false);

    // buttonScreen goes into neither list, so the manager is not handed it as a panel or popup.
    ui->m_panels = {panelA, panelB, panelC};
    ui->m_popups = {plainPopup, closablePopup, confirmPopup, leavePopup};
    ui->m_processingPopup = processing;
    canvasObject->SetActive(true);
    Step();
}

UiFixture::~UiFixture() {
    // The sink captures this, so it must go before log is destroyed.
    engine::Log::SetSink({});
}

engine::Object& UiFixture::MakeScreen(const char* name) {
    auto& object = canvasObject->CreateChild(name);
    object.AddComponent<engine::RectTransform>(kFullScreen);
    return object;
}

Tandor::UI::PushButton& UiFixture::MakeButton(engine::Object& parent, const char* name, glm::vec2 at) {
    const glm::vec2 size{200, 100};
    auto& object = parent.CreateChild(name);
    // Both anchors sit on the parent's bottom-left corner and the pivot is the middle, so at is
    // the centre: accept at (300, 450) covers x 200 to 400 and y 400 to 500.
    object.AddComponent<engine::RectTransform>(
        engine::RectTransformDef{{0, 0}, {0, 0}, {0.5f, 0.5f}, at, size});
    object.AddComponent<engine::Image>();
    auto& content = object.CreateChild("content");
    auto& animated = content.AddComponent<engine::RectTransform>(kFullScreen);
    auto& label = content.CreateChild("label");
    label.AddComponent<engine::RectTransform>(kFullScreen);
    auto& icon = content.CreateChild("icon");
    icon.AddComponent<engine::RectTransform>(kFullScreen);

    auto& button = object.AddComponent<Tandor::UI::PushButton>();
    button.m_animationTransform = &animated;
    button.m_text = &label.AddComponent<engine::Text>();
    button.m_icon = &icon.AddComponent<engine::Image>();
    button.m_icon->raycastTarget = false; // the button's own image catches the pointer
    button.m_bounceOnClick = true;
    return button;
}

void UiFixture::Press(glm::vec2 at) {
    input.PressPointer(0, at);
    Step();
}

void UiFixture::Release() {
    input.ReleasePointer(0);
    Step();
}

// Takes two frames, so the press and the release are handled in separate ones.
void UiFixture::Tap(glm::vec2 at) {
    Press(at);
    Release();
}

void UiFixture::PressBack() {
    input.PressBack();
    Step();
}

std::vector<std::string> UiFixture::Lines(engine::LogLevel level) const {
    std::vector<std::string> lines;
    // Matches the exact level, not that level and above, and keeps the order of writing.
    for (const LogLine& line : log)
        if (line.level == level) lines.push_back(line.text);
    return lines;
}

} // namespace ui_testing

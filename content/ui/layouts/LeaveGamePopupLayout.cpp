// The quit confirmation: the question, YES to leave and NO, which declines and closes.
#include "content/ui/art/UiPalette.h"
#include "content/ui/layouts/PopupFrame.h"
#include "content/ui/layouts/ScreenLayouts.h"
#include "content/ui/layouts/UiWidgets.h"

namespace content {

using Tandor::Scene::MainScene::UI::LeaveGamePopup;

LeaveGamePopup& BuildLeaveGamePopupLayout(engine::Object& canvas, const UiSprites& sprites) {
    PopupFrame frame = MakePopupFrame(canvas, "LeaveGamePopup", sprites,
                                      {.windowSize = {860, 700}, .title = "Quit", .ribbon = palette::kCoral});
    engine::Object& window = *frame.window;
    auto& popup = frame.root->AddComponent<LeaveGamePopup>();
    MakeLabel(window, "Question", Centered({0, 70}, {740, 200}),
              {.text = "Leave the game?", .fontSize = 76, .color = palette::kDeepTeal});
    popup.m_acceptButton =
        &MakePushButton(window, "Yes", Anchored({0.5f, 0}, {-195, 80}, {330, 170}), sprites,
                        {.color = palette::kCoral,
                         .label = "YES",
                         .fontSize = 76,
                         .labelShadow = palette::Scaled(palette::kCoral, 0.55f)});
    // NO is both the decline and the close button: declining also closes the popup.
    popup.m_declineButton = &MakePushButton(
        window, "No", Anchored({0.5f, 0}, {195, 80}, {330, 170}), sprites,
        {.label = "NO", .fontSize = 76, .labelShadow = palette::Scaled(palette::kGreen, 0.55f)});
    popup.m_closeButton = popup.m_declineButton;
    return popup;
}

} // namespace content

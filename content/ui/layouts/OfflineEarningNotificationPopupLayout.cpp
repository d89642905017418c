// The offline-earning notification question: a bell in a golden disc, the question, YES and NO.
// NO is also the close button, so declining closes the popup like the back key does.
#include "content/ui/art/UiPalette.h"
#include "content/ui/layouts/PopupFrame.h"
#include "content/ui/layouts/ScreenLayouts.h"
#include "content/ui/layouts/UiWidgets.h"

namespace content {

using Tandor::Scene::MainScene::UI::OfflineEarningNotificationPopup;

// Everything visible goes into the frame's window, while the popup component goes on the frame's
// root, so hiding the root takes the dim and the window away together.
OfflineEarningNotificationPopup& BuildOfflineEarningNotificationPopupLayout(engine::Object& canvas,
                                                                            const UiSprites& sprites) {
    PopupFrame frame = MakePopupFrame(canvas, "OfflineEarningNotificationPopup", sprites,
                                      {.windowSize = {880, 900}, .title = "Notifications"});
    engine::Object& window = *frame.window;
    auto& popup = frame.root->AddComponent<OfflineEarningNotificationPopup>();
    // The disc is made before the bell and shares its centre; at 260 against 200 units it leaves a
    // golden rim of 30 around the bell's box.
    MakeImage(window, "Disc", Centered({0, 170}, {260, 260}),
              {.sprite = sprites.circle, .color = palette::kYellow});
    MakeImage(window, "Bell", Centered({0, 170}, {200, 200}), {.sprite = sprites.bell});
    MakeLabel(window, "Question", Centered({0, -60}, {780, 90}),
              {.text = "Remind me when my", .fontSize = 58, .color = palette::kDeepTeal});
    // The question is broken by hand into two labels, so a new wording has to be split again to
    // suit the 780-unit width.
    MakeLabel(window, "Question2", Centered({0, -140}, {780, 90}),
              {.text = "coins are ready?", .fontSize = 58, .color = palette::kDeepTeal});
    // At 330 wide and 195 off the middle, the two buttons span -360 to -30 and 30 to 360: a gap of
    // 60 between them.
    popup.m_acceptButton = &MakePushButton(
        window, "Yes", Anchored({0.5f, 0}, {-195, 80}, {330, 170}), sprites,
        {.label = "YES", .fontSize = 76, .labelShadow = palette::Scaled(palette::kGreen, 0.55f)});
    popup.m_declineButton = &MakePushButton(window, "No", Anchored({0.5f, 0}, {195, 80}, {330, 170}), sprites,
                                            {.color = palette::kCoral,
                                             .label = "NO",
                                             .fontSize = 76,
                                             .labelShadow = palette::Scaled(palette::kCoral, 0.55f)});
    // Both fields point at one button, so this must follow the assignment of m_declineButton.
    popup.m_closeButton = popup.m_declineButton;
    return popup;
}

} // namespace content

// The settings popup: one wide button switches the vibrations and shows the setting on its label;
// the round cross closes.
#include "content/ui/art/UiPalette.h"
#include "content/ui/layouts/PopupFrame.h"
#include "content/ui/layouts/ScreenLayouts.h"
#include "content/ui/layouts/UiWidgets.h"

namespace content {

using Tandor::Scene::MainScene::UI::SettingsPopup;

SettingsPopup& BuildSettingsPopupLayout(engine::Object& canvas, const UiSprites& sprites) {
    PopupFrame frame =
        MakePopupFrame(canvas, "SettingsPopup", sprites, {.windowSize = {860, 600}, .title = "Settings"});
    engine::Object& window = *frame.window;
    auto& popup = frame.root->AddComponent<SettingsPopup>();
    MakeLabel(window, "Caption", Centered({0, 70}, {700, 70}),
              {.text = "Haptic feedback", .fontSize = 52, .color = palette::kDeepTeal});
    // Wide enough beside its icon for the longer label, "Vibrations   OFF", on one line at full size.
    popup.m_hapticButton = &MakePushButton(window, "Haptic", Centered({0, -80}, {780, 170}), sprites,
                                           {.color = palette::kTeal,
                                            .label = "Vibrations   ON",
                                            .fontSize = 62,
                                            .icon = sprites.vibration,
                                            .iconSize = 100});
    popup.m_hapticButtonLabel = popup.m_hapticButton->m_text;
    popup.m_closeButton = &MakeCloseButton(window, sprites);
    return popup;
}

} // namespace content

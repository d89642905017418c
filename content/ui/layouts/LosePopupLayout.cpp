// The lose popup: the sad tooth under the "Oh no!" ribbon, what happened, REVIVE with its video
// icon (offered only when the loss cost chest keys) and RESTART, whose label fades in when the
// revive is offered.
#include "content/ui/art/UiPalette.h"
#include "content/ui/layouts/PopupFrame.h"
#include "content/ui/layouts/ScreenLayouts.h"
#include "content/ui/layouts/UiWidgets.h"

namespace content {

using Tandor::Scene::MainScene::UI::LosePopup;

LosePopup& BuildLosePopupLayout(engine::Object& canvas, const UiSprites& sprites) {
    PopupFrame frame =
        MakePopupFrame(canvas, "LosePopup", sprites,
                       {.windowSize = {900, 1160}, .title = "Oh no!", .ribbon = palette::kCoral});
    engine::Object& window = *frame.window;
    auto& popup = frame.root->AddComponent<LosePopup>();
    MakeImage(window, "SadTooth", Anchored({0.5f, 1}, {0, -110}, {360, 360}),
              {.sprite = sprites.sadMascot, .preserveAspect = true});
    MakeLabel(window, "Message", Anchored({0.5f, 1}, {0, -500}, {800, 90}),
              {.text = "Your patient had enough!", .fontSize = 58, .color = palette::kDeepTeal});
    popup.m_continueButton =
        &MakePushButton(window, "Revive", Anchored({0.5f, 0}, {0, 270}, {600, 180}), sprites,
                        {.color = palette::kEpic,
                         .label = "REVIVE",
                         .fontSize = 80,
                         .labelShadow = palette::Scaled(palette::kEpic, 0.55f),
                         .icon = sprites.video,
                         .shining = true});
    popup.m_continueButton->m_adButton = true;
    // On the button's object, so it shows only when the revive is offered.
    MakeLabel(popup.m_continueButton->GetObject(), "Keys", Anchored({0.5f, 1}, {0, 90}, {780, 70}),
              {.text = "Keep your chest keys with a video!",
               .fontSize = 42,
               .color = palette::kDeepTeal,
               .bold = false});
    popup.m_noKeysHint = &MakeLabel(window, "Hint", Anchored({0.5f, 1}, {0, -740}, {800, 70}),
                                    {.text = "Mind the gums next time!",
                                     .fontSize = 46,
                                     .color = palette::kDeepTeal,
                                     .bold = false})
                              .GetObject();
    // No shadow copy: the label alone fades in.
    popup.m_restartButton =
        &MakePushButton(window, "Restart", Anchored({0.5f, 0}, {0, 80}, {520, 150}), sprites,
                        {.color = palette::kTeal, .label = "RESTART", .fontSize = 68});
    popup.m_restartText = popup.m_restartButton->m_text;
    return popup;
}

} // namespace content

// The offline earning popup: what the clinic earned while the game was closed, a big coin in turning
// rays, the amount, COLLECT and, while a video is available, COLLECT x2. The back key does not close
// it and it has no close button.
#include "content/ui/art/UiPalette.h"
#include "content/ui/layouts/PopupFrame.h"
#include "content/ui/layouts/ScreenLayouts.h"
#include "content/ui/layouts/UiWidgets.h"
#include "content/ui/motion/UiMotion.h"

namespace content {

using Tandor::Scene::MainScene::UI::OfflineEarningPopup;

OfflineEarningPopup& BuildOfflineEarningPopupLayout(engine::Object& canvas, const UiSprites& sprites) {
    PopupFrame frame = MakePopupFrame(canvas, "OfflineEarningPopup", sprites,
                                      {.windowSize = {900, 1220}, .title = "Welcome back!"});
    engine::Object& window = *frame.window;
    auto& popup = frame.root->AddComponent<OfflineEarningPopup>();
    MakeLabel(window, "Message", Anchored({0.5f, 1}, {0, -140}, {780, 150}),
              {.text = "Your clinic kept working while you were away!",
               .fontSize = 52,
               .color = palette::kDeepTeal});
    engine::Image& rays = MakeImage(window, "Rays", Centered({0, 150}, {620, 620}),
                                    {.sprite = sprites.sunburst, .color = {1.f, 0.85f, 0.35f, 0.8f}});
    Spin(canvas.GetWorld(), rays.GetObject().GetTransform(), 15);
    MakeImage(window, "Coin", Centered({0, 150}, {260, 260}), {.sprite = sprites.coin});
    popup.m_coinGainText = &MakeLabel(window, "Amount", Centered({0, -90}, {760, 130}),
                                      {.text = "$ 0", .fontSize = 104, .color = {0.93f, 0.52f, 0.04f, 1}});
    popup.m_collectCoinsButton =
        &MakePushButton(window, "Collect", Anchored({0.5f, 0}, {0, 90}, {580, 180}), sprites,
                        {.label = "COLLECT",
                         .fontSize = 80,
                         .labelShadow = palette::Scaled(palette::kGreen, 0.55f),
                         .shining = true});
    // The popup shows the doubling offer only while a rewarded video is available.
    popup.m_collectCoinsRewardButton =
        &MakePushButton(window, "CollectTwice", Anchored({0.5f, 0}, {0, 290}, {580, 150}), sprites,
                        {.color = palette::kEpic,
                         .label = "COLLECT x2",
                         .fontSize = 64,
                         .labelShadow = palette::Scaled(palette::kEpic, 0.55f),
                         .icon = sprites.video});
    popup.m_collectCoinsRewardButton->m_adButton = true;
    popup.m_collectCoinsRewardButton->GetObject().SetActive(false);
    return popup;
}

} // namespace content

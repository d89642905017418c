// The free-skin offer: a gift on turning rays under the "Free skin!" ribbon, what it gives, and
// GET IT with its video icon; the round cross and the back key close it.
#include "content/ui/art/UiPalette.h"
#include "content/ui/layouts/PopupFrame.h"
#include "content/ui/layouts/ScreenLayouts.h"
#include "content/ui/layouts/UiWidgets.h"
#include "content/ui/motion/UiMotion.h"

namespace content {

using Tandor::Scene::MainScene::UI::FreeSkinPopup;

// Builds the offer's object tree under the canvas and ties it to the FreeSkinPopup component on
// the frame's root. MakePopupFrame has to run first, since it supplies both that root and the
// window that holds the visible parts. The component is given just the watch button and the close
// button; the pictures and texts are built and not kept. The caller gets the finished component by
// reference.
FreeSkinPopup& BuildFreeSkinPopupLayout(engine::Object& canvas, const UiSprites& sprites) {
    PopupFrame frame = MakePopupFrame(canvas, "FreeSkinPopup", sprites,
                                      {.windowSize = {880, 1000}, .title = "Free skin!", .ribbon = palette::kEpic});
    engine::Object& window = *frame.window;
    auto& popup = frame.root->AddComponent<FreeSkinPopup>();
    // Made before the gift so that they lie behind it. Their middle is 260 below the window's top
    // edge (280 - 20) and the gift's is 270 (110 + 160), so the rays turn almost exactly around
    // the gift.
    engine::Image& rays = MakeImage(window, "Rays", Anchored({0.5f, 1}, {0, 20}, {560, 560}),
                                    {.sprite = sprites.sunburst, .color = palette::WithAlpha(palette::kGold, 0.6f)});
    // The gift is a sibling of the rays, not a child, so it stays upright while they turn.
    Spin(canvas.GetWorld(), rays.GetObject().GetTransform(), 15);
    MakeImage(window, "Gift", Anchored({0.5f, 1}, {0, -110}, {320, 320}),
              {.sprite = sprites.gift, .preserveAspect = true});
    MakeLabel(window, "Message", Anchored({0.5f, 1}, {0, -470}, {780, 80}),
              {.text = "Unlock a rare skin for free!", .fontSize = 54, .color = palette::kDeepTeal});
    MakeLabel(window, "Hint", Anchored({0.5f, 1}, {0, -550}, {780, 60}),
              {.text = "Watch a short video", .fontSize = 42, .color = palette::kDeepTeal, .bold = false});
    popup.m_watchRVButton = &MakePushButton(window, "GetIt", Anchored({0.5f, 0}, {0, 90}, {600, 180}), sprites,
                                            {.color = palette::kEpic,
                                             .label = "GET IT",
                                             .fontSize = 80,
                                             .labelShadow = palette::Scaled(palette::kEpic, 0.55f),
                                             .icon = sprites.video,
                                             .shining = true});
    popup.m_watchRVButton->m_adButton = true;
    popup.m_closeButton = &MakeCloseButton(window, sprites);
    return popup;
}

} // namespace content

// The processing overlay: a dim over everything and a card with a turning indicator and the message.
#include "content/ui/art/UiPalette.h"
#include "content/ui/layouts/ScreenLayouts.h"
#include "content/ui/layouts/UiWidgets.h"
#include "content/ui/motion/UiMotion.h"

namespace content {

// Built without MakePopupFrame, so it has no title, opening animation or close button: nothing
// made here lets the player dismiss it.
Tandor::UI::ProcessingPopup& BuildProcessingPopupLayout(engine::Object& canvas, const UiSprites& sprites) {
    engine::Object& root = MakeRect(canvas, "ProcessingPopup", Stretch());
    auto& overlay = root.AddComponent<Tandor::UI::ProcessingPopup>();
    // Stops the pointer from reaching the screens beneath while the overlay is up.
    MakeImage(root, "Dim", Stretch(), {.color = palette::kDim, .raycastTarget = true});
    engine::Image& card = MakePanelBackground(root, "Card", Centered({0, 0}, {640, 440}), sprites);
    engine::Image& spinner = MakeImage(card.GetObject(), "Indicator", Centered({0, 70}, {170, 170}),
                                       {.sprite = sprites.spinner, .color = palette::kTeal});
    // The negative speed turns the indicator the opposite way to the sunburst rays of the popups,
    // and many times faster.
    Spin(canvas.GetWorld(), spinner.GetObject().GetTransform(), -270);
    overlay.m_processIndicator = &spinner.GetObject();
    overlay.m_message = &MakeLabel(card.GetObject(), "Message", Anchored({0.5f, 0}, {0, 50}, {580, 110}),
                                   {.text = "Please wait...", .fontSize = 56, .color = palette::kDeepTeal});
    // Hiding the root hides the dim and the card with it, so neither needs its own switch.
    root.SetActive(false);
    return overlay;
}

} // namespace content

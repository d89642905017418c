/*
 * Adds two push buttons, both anchored to the bottom centre of the window, and stores pointers to
 * them in the popup it is given.
 */
#include "content/ui/layouts/ChestOfferButtons.h"

#include "content/ui/art/UiPalette.h"
#include "content/ui/layouts/UiWidgets.h"

namespace content {

void BuildChestOfferButtons(engine::Object& window, const UiSprites& sprites,
                            Tandor::Scene::MainScene::UI::AWinChestPopup& popup) {
    popup.m_openChestRoomRewardedButton =
        &MakePushButton(window, "OpenChest", Anchored({0.5f, 0}, {0, 270}, {600, 180}), sprites,
                        {.color = palette::kEpic,
                         .label = "OPEN NOW",
                         .fontSize = 80,
                         .labelShadow = palette::Scaled(palette::kEpic, 0.55f),
                         .icon = sprites.video,
                         .shining = true});
    popup.m_openChestRoomRewardedButton->m_adButton = true;
    // No shadow copy: the label alone fades in.
    popup.m_continueButton =
        &MakePushButton(window, "Continue", Anchored({0.5f, 0}, {0, 80}, {520, 150}), sprites,
                        {.color = palette::kTeal, .label = "No, thanks", .fontSize = 64});
    // This is the button's own label, not a second text, so fading it changes the button itself;
    // MakePushButton has to come first because it creates the label.
    popup.m_noThanksText = popup.m_continueButton->m_text;
}

} // namespace content

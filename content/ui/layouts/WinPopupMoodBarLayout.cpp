// The mood popup: the coin balance under the "Happy patient!" ribbon, the mood gauge, the "+coins"
// badge whose coins fly to the balance, the due chest or OPEN NOW with its video icon, and the
// "No, thanks" continue, whose label fades in.
#include "content/ui/art/UiPalette.h"
#include "content/ui/layouts/ChestOfferButtons.h"
#include "content/ui/layouts/PopupFrame.h"
#include "content/ui/layouts/ScreenLayouts.h"
#include "content/ui/layouts/UiWidgets.h"

namespace content {

namespace {

using Tandor::Scene::MainScene::UI::CoinsImagesMovement;
using Tandor::Scene::MainScene::UI::MoneyDisplay;
using Tandor::Scene::MainScene::UI::WinPopupMoodBar;

// The background and, on a fill scaled from its left end, the line; both coloured by the popup.
void BuildGauge(engine::Object& window, const UiSprites& sprites, WinPopupMoodBar& popup) {
    const engine::Image::Type sliced = engine::Image::Type::Sliced;
    engine::Image& background = MakeImage(
        window, "Gauge", Anchored({0.5f, 1}, {0, -300}, {700, 90}),
        {.sprite = sprites.pill, .color = palette::kSilver, .type = sliced, .pixelsPerUnit = 96.f / 90.f});
    popup.m_gaugeBackground = &background;
    engine::RectTransformDef fillRect = Anchored({0, 0.5f}, {12, 0}, {676, 66});
    engine::Object& fill = MakeRect(background.GetObject(), "Fill", fillRect);
    popup.m_gaugeFill = fill.GetComponent<engine::RectTransform>();
    popup.m_gaugeLine = &MakeImage(
        fill, "Line", Stretch(),
        {.sprite = sprites.pill, .color = palette::kGreen, .type = sliced, .pixelsPerUnit = 96.f / 66.f});
}

// The badge, and the fly-out from it; the coin picture it clones sits under a hidden holder.
void BuildReward(engine::Object& window, const UiSprites& sprites, engine::RectTransform& target,
                 WinPopupMoodBar& popup) {
    engine::Image& badge = MakeImage(window, "GoldReward", Around({0.5f, 1}, {0, -470}, {340, 90}),
                                     {.sprite = sprites.pill,
                                      .color = palette::kCloud,
                                      .type = engine::Image::Type::Sliced,
                                      .pixelsPerUnit = 96.f / 90.f});
    popup.m_goldRewardGO = badge.GetObject().GetComponent<engine::RectTransform>();
    popup.m_goldRewardText = &MakeLabel(badge.GetObject(), "Amount", Stretch({12, 6, 12, 6}),
                                        {.text = "+0", .fontSize = 56, .color = palette::kGoldDark});
    engine::Object& flyout = MakeRect(window, "CoinsFlyout", Around({0.5f, 1}, {0, -470}, {10, 10}));
    engine::Object& holder = MakeRect(flyout, "Templates", Stretch());
    holder.SetActive(false);
    auto& coins = flyout.AddComponent<CoinsImagesMovement>();
    coins.m_objectTransform = MakeImage(holder, "Coin", Centered({0, 0}, {70, 70}),
                                        {.sprite = sprites.coin, .preserveAspect = true})
                                  .GetObject()
                                  .GetComponent<engine::RectTransform>();
    coins.m_target = &target;
    coins.m_spawnRadius = 40;
    popup.m_coinsImagesSystem = &coins;
}

} // namespace

WinPopupMoodBar& BuildWinPopupMoodBarLayout(engine::Object& canvas, const UiSprites& sprites) {
    PopupFrame frame = MakePopupFrame(canvas, "WinPopupMoodBar", sprites,
                                      {.windowSize = {900, 1160}, .title = "Happy patient!", .rays = true});
    engine::Object& window = *frame.window;
    auto& popup = frame.root->AddComponent<WinPopupMoodBar>();

    engine::Text& balance = MakeCoinCounter(window, "Coins", Anchored({0.5f, 1}, {0, -120}, {760, 100}),
                                            sprites); // room for 20 digits
    auto& money = balance.GetObject().AddComponent<MoneyDisplay>();
    money.m_moneyText = &balance;
    money.m_isAutonomousOnUpdate = false; // the flying coins count it up
    popup.m_moneyDisplay = &money;

    BuildGauge(window, sprites, popup);
    BuildReward(window, sprites, *balance.GetObject().GetComponent<engine::RectTransform>(), popup);
    popup.m_openChestRoomImage = &MakeImage(window, "ChestDue", Anchored({0.5f, 1}, {0, -560}, {240, 240}),
                                            {.sprite = sprites.chestActive, .preserveAspect = true})
                                      .GetObject();

    BuildChestOfferButtons(window, sprites, popup);
    return popup;
}

} // namespace content

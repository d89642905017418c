// The key popup: the coin balance under the "Chest keys!" ribbon, the row of key steps ending in the
// chest, OPEN NOW with its video icon and the "No, thanks" continue, whose label fades in.
#include "content/ui/art/UiPalette.h"
#include "content/ui/layouts/ChestOfferButtons.h"
#include "content/ui/layouts/PopupFrame.h"
#include "content/ui/layouts/ScreenLayouts.h"
#include "content/ui/layouts/UiWidgets.h"
#include "game/app/GameConfig.h"

#include <string>

namespace content {

namespace {

using Tandor::Scene::MainScene::UI::ChestRoomProgressBar;
using Tandor::Scene::MainScene::UI::MoneyDisplay;
using Tandor::Scene::MainScene::UI::WinPopupKey;

constexpr float kStepWidth = 150;
constexpr float kChestSize = 150;

// One segment and one key place per step, left to right, then the chest. Drawn one step back when
// shown, so the popup's own move to the saved step is seen.
ChestRoomProgressBar& BuildKeyProgress(engine::Object& window, const UiSprites& sprites) {
    // The count comes from a default-constructed GameConfig, so it is that structure's initial
    // value. Up to five steps fit the window: 5 * 150 + 150 = 900, its full width.
    const int steps = Tandor::GameConfig{}.shop.maxChestRoomSteps;
    const float width = kStepWidth * static_cast<float>(steps) + kChestSize;
    engine::Object& row = MakeRect(window, "KeyProgress", Anchored({0.5f, 1}, {0, -330}, {width, 200}));
    auto& bar = row.AddComponent<ChestRoomProgressBar>();
    bar.m_isAutonomousOnStart = false;
    for (int i = 0; i < steps; ++i) {
        // The middle of step i, measured from the row's centre. With three steps the row is 600
        // wide, the steps sit at -225, -75 and 75, and the chest at 225.
        const float x = -width / 2 + kStepWidth * (static_cast<float>(i) + 0.5f);
        const std::string index = std::to_string(i);
        MakeImage(row, "Track" + index, Centered({x, -40}, {kStepWidth - 12, 34}),
                  {.sprite = sprites.keyStep, .color = palette::kSilver});
        // The gold segment has the same rectangle as the silver track and covers it while shown.
        // Only the gold one is handed to the bar, so the track stays as the empty state.
        bar.m_activePatterns.emplace_back(&MakeImage(row, "Step" + index,
                                                     Centered({x, -40}, {kStepWidth - 12, 34}),
                                                     {.sprite = sprites.keyStep, .color = palette::kGold}));
        MakeImage(row, "KeyPlace" + index, Centered({x, 40}, {110, 110}),
                  {.sprite = sprites.keyDim, .preserveAspect = true});
        // Pushed in the same pass as the segment, so one index means the same step in
        // m_activePatterns and m_activeKeys; keep both lists equally long and in this order.
        bar.m_activeKeys.emplace_back(&MakeImage(row, "Key" + index, Centered({x, 40}, {110, 110}),
                                                 {.sprite = sprites.keyLit, .preserveAspect = true}));
    }
    const glm::vec2 chestAt{width / 2 - kChestSize / 2, 0};
    // A faint chest that the bar is not given, so it marks the place whichever chest is shown.
    MakeImage(row, "ChestPlace", Centered(chestAt, glm::vec2(kChestSize)),
              {.sprite = sprites.chestActive,
               .color = palette::WithAlpha(palette::kWhite, 0.35f),
               .preserveAspect = true});
    bar.m_activeChest = &MakeImage(row, "Chest", Centered(chestAt, glm::vec2(kChestSize)),
                                   {.sprite = sprites.chestActive, .preserveAspect = true})
                             .GetObject();
    // Shares the active chest's rectangle and is created after it, so it would cover that chest if
    // both were shown.
    bar.m_looseChest = &MakeImage(row, "LostChest", Centered(chestAt, glm::vec2(kChestSize)),
                                  {.sprite = sprites.chestLost, .preserveAspect = true})
                            .GetObject();
    return bar;
}

} // namespace

// Puts the popup component on the frame's root and the widgets in its window, filling the popup's
// fields as they are made. The offsets run down from the window's top: balance 120 to 220, key row
// 330 to 530, message 560 to 640, chest 650 to 910, leaving 250 units below.
WinPopupKey& BuildWinPopupKeyLayout(engine::Object& canvas, const UiSprites& sprites) {
    PopupFrame frame = MakePopupFrame(canvas, "WinPopupKey", sprites,
                                      {.windowSize = {900, 1160}, .title = "Chest keys!", .rays = true});
    engine::Object& window = *frame.window;
    auto& popup = frame.root->AddComponent<WinPopupKey>();

    engine::Text& balance = MakeCoinCounter(window, "Coins", Anchored({0.5f, 1}, {0, -120}, {760, 100}),
                                            sprites); // room for 20 digits
    // Added to the label's own object, not to the counter around it.
    auto& money = balance.GetObject().AddComponent<MoneyDisplay>();
    money.m_moneyText = &balance;
    popup.m_moneyDisplay = &money;

    popup.m_keyProgress = &BuildKeyProgress(window, sprites);
    MakeLabel(window, "Message", Anchored({0.5f, 1}, {0, -560}, {800, 80}),
              {.text = "Keys open the chest house!", .fontSize = 50, .color = palette::kDeepTeal});
    popup.m_openChestRoomImage = &MakeImage(window, "ChestDue", Anchored({0.5f, 1}, {0, -650}, {260, 260}),
                                            {.sprite = sprites.chestActive, .preserveAspect = true})
                                      .GetObject();

    // Called last because it needs the popup component to exist already.
    BuildChestOfferButtons(window, sprites, popup);
    return popup;
}

} // namespace content

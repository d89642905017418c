// The chest room: the coin balance on top, the "Chest room" ribbon, the framed preview of the best
// reward with its check mark, the nine chests in a grid, the row of keys left and, once they are
// used, "+3 KEYS" for a video and HOME. Each chest holds three pictures (closed, open on coins,
// open on a skin) that its animator scales in and out.
#include "content/ui/art/UiPalette.h"
#include "content/ui/layouts/ScreenLayouts.h"
#include "content/ui/layouts/UiWidgets.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/screens/ChestBehaviour.h"
#include "game/screens/CoinsImagesMovement.h"

#include <string>

namespace content {

namespace {

using Tandor::Scene::MainScene::UI::ChestRoomPanel;
using Tandor::Scene::MainScene::UI::CoinsImagesMovement;
using Tandor::Scene::MainScene::UI::MoneyDisplay;
using Tandor::UI::ChestBehaviour;
using Track = engine::TransformTrack;

// Smaller than the spacing below, which leaves gaps of 30 between columns and 15 between rows.
constexpr glm::vec2 kChestSize{300, 260};
constexpr float kChestSpacingX = 330;
constexpr float kChestSpacingY = 275;
// The rows follow downwards at 50, -225 and -500.
constexpr float kGridTop = 50; // the top row's centre, from the screen's centre

// The path starts at the object that carries the animator, the chest's button. Coins and Skin are
// the names BuildChest() gives the open pictures, so a rename must be made in both places.
Track Scale(const char* path, std::vector<std::pair<float, glm::vec3>> keys) {
    return Track{.path = path, .property = Track::Property::LocalScale, .keys = std::move(keys)};
}

// Idle: the closed chest (the button's icon) breathes. Opening: it shrinks away as the open picture pops in.
std::shared_ptr<const engine::AnimatorController> MakeChestController() {
    const glm::vec3 zero(0.f), one(1.f);
    auto idle = std::make_shared<engine::AnimationClip>();
    idle->name = "idle";
    // The breathing starts and ends at scale one, with its last key at this length, so the loop
    // repeats without a jump.
    idle->length = 1.6f;
    idle->loop = true;
    // The single keys at zero keep both open pictures out of sight while the chest is closed.
    idle->tracks = {Scale("Animated/Icon", {{0.f, one}, {0.8f, glm::vec3(1.04f, 0.97f, 1)}, {1.6f, one}}),
                    Scale("Animated/Coins", {{0.f, zero}}), Scale("Animated/Skin", {{0.f, zero}})};
    // Builds the clip for either outcome; only the picture that grows and the one that stays at
    // zero change places. The closed chest is gone after 0.15 s, the open one overshoots to 1.15
    // at 0.3 s and settles at 0.45 s, the end of the clip.
    auto open = [&](const char* name, const char* shown, const char* hidden) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = 0.45f;
        clip->tracks = {Scale("Animated/Icon", {{0.f, one}, {0.15f, zero}}),
                        Scale(shown, {{0.f, zero}, {0.3f, glm::vec3(1.15f)}, {0.45f, one}}),
                        Scale(hidden, {{0.f, zero}})};
        return clip;
    };
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->defaultState = "idle";
    controller->states = {
        {.name = "idle", .clip = idle},
        {.name = "opened_coins", .clip = open("opened_coins", "Animated/Coins", "Animated/Skin")},
        {.name = "opened_skin", .clip = open("opened_skin", "Animated/Skin", "Animated/Coins")}};
    // Neither names a state to come from, and none leads back to idle, so triggers alone cannot
    // close an opened chest.
    controller->transitions = {{.to = "opened_coins", .trigger = "open_coins"},
                               {.to = "opened_skin", .trigger = "open_skin"}};
    return controller;
}

CoinsImagesMovement& BuildFlyout(engine::Object& chest, const UiSprites& sprites,
                                 const MoneyDisplay& target) {
    // A child of its chest, so each chest has its own starting point for the coins, 40 units above
    // its centre.
    engine::Object& flyout = MakeRect(chest, "Flyout", Centered({0, 40}, {10, 10}));
    auto& coins = flyout.AddComponent<CoinsImagesMovement>();
    // The template never shows: each clone is given the start size.
    engine::Image& coin = MakeImage(flyout, "Coin", Centered({0, 0}, {70, 70}), {.sprite = sprites.coin});
    coin.GetObject().GetTransform().localScale = glm::vec3(0);
    coins.m_objectTransform = coin.GetObject().GetComponent<engine::RectTransform>();
    // The nine flyouts head for the one balance at the top, so the MoneyDisplay must exist before
    // the chests are built.
    coins.m_target = target.GetObject().GetComponent<engine::RectTransform>();
    coins.m_particleLife = 0.9f;
    coins.m_spawnTime = 0.6f;
    coins.m_spawnRadius = 50;
    coins.m_rotationOverTime = 360;
    return coins;
}

ChestBehaviour& BuildChest(engine::Object& room, int index, const UiSprites& sprites,
                           const std::shared_ptr<const engine::AnimatorController>& controller) {
    // The index runs row by row from the top left. Index 5 gives column 5 % 3 - 1 = 1 and row 5 /
    // 3 = 1, so x is 330 and y is 50 - 275 = -225.
    const glm::vec2 at{kChestSpacingX * static_cast<float>(index % 3 - 1),
                       kGridTop - kChestSpacingY * static_cast<float>(index / 3)};
    // The button's icon is the closed chest; the open pictures sit beside it in the squashed part.
    Tandor::UI::PushButton& button = MakePushButton(
        room, "Chest" + std::to_string(index + 1), Around({0.5f, 0.5f}, at, kChestSize), sprites,
        {.color = palette::WithAlpha(palette::kWhite, 0), .icon = sprites.roomChest, .iconSize = 260});
    // An opened chest shows itself open; the greyed-out overlay would only hide it.
    button.m_disableImage->color.a = 0;
    engine::Object& object = button.GetObject();
    // The icon's parent is the object the clips call Animated. The open pictures have to be its
    // children, or the tracks would not find them.
    engine::Object& face = *button.m_icon->GetObject().Parent();
    auto& chest = object.AddComponent<ChestBehaviour>();
    chest.m_button = &button;
    engine::Object& coins = MakeImage(face, "Coins", Centered({0, 0}, {260, 260}),
                                      {.sprite = sprites.roomChestCoins, .preserveAspect = true})
                                .GetObject();
    // Being a child of the coins picture it is scaled along with it, so the amount appears only as
    // the chest opens; the prize below does the same inside the skin picture.
    chest.m_coinsText =
        &MakeLabel(coins, "Amount", Anchored({0.5f, 0}, {0, 10}, {220, 70}),
                   {.text = "0", .fontSize = 54, .color = palette::kWhite, .shadow = palette::kInk});
    engine::Object& skin = MakeImage(face, "Skin", Centered({0, 0}, {260, 260}),
                                     {.sprite = sprites.roomChestSkin, .preserveAspect = true})
                               .GetObject();
    engine::Object& prize = MakeRect(skin, "Prize", Centered({0, 62}, {84, 84}));
    chest.m_skinImage = &prize.AddComponent<engine::RawImage>();
    // Leaves the tap to the button rather than to the picture lying on it.
    chest.m_skinImage->raycastTarget = false;
    auto& animator = object.AddComponent<engine::Animator>();
    // The nine chests share one controller; the pointer is to const, so none can alter it for the
    // rest.
    animator.controller = controller;
    chest.m_animator = &animator;
    return chest;
}

// Coins and skin are both built in the same frame, and the panel gets a holder for each so that it
// can switch a whole group at once.
void BuildBestReward(engine::Object& room, const UiSprites& sprites, ChestRoomPanel& panel) {
    engine::Object& frame =
        MakeImage(room, "BestReward", Anchored({0.5f, 1}, {0, -350}, {420, 320}),
                  {.sprite = sprites.previewFrame, .type = engine::Image::Type::Sliced, .pixelsPerUnit = 1})
            .GetObject();
    MakeLabel(frame, "Caption", Anchored({0.5f, 1}, {0, -18}, {360, 64}),
              {.text = "BEST REWARD", .fontSize = 44, .color = palette::kGoldDark});
    engine::Object& coins = MakeRect(frame, "Coins", Stretch({20, 20, 20, 90}));
    MakeImage(coins, "Coin", Anchored({0.5f, 1}, {0, 0}, {130, 130}), {.sprite = sprites.coin});
    panel.m_coinsRewardHolder = &coins;
    panel.m_coinsRewardText = &MakeLabel(coins, "Amount", Anchored({0.5f, 0}, {0, 0}, {360, 80}),
                                         {.text = "0", .fontSize = 64, .color = palette::kGoldDark});
    engine::Object& skin = MakeRect(frame, "Skin", Stretch({40, 24, 40, 90}));
    panel.m_skinRewardHolder = &skin;
    panel.m_skinRewardImage = &skin.AddComponent<engine::RawImage>();
    panel.m_skinRewardImage->raycastTarget = false;
    panel.m_bestRewardCheck =
        &MakeImage(frame, "Check", Around({1, 0}, {-10, 10}, {130, 130}), {.sprite = sprites.check});
}

void BuildKeys(engine::Object& room, const UiSprites& sprites, ChestRoomPanel& panel) {
    engine::Object& keys = MakeImage(room, "Keys", Around({0.5f, 0}, {0, 232}, {480, 150}),
                                     {.sprite = sprites.pill,
                                      .color = palette::WithAlpha(palette::kWhite, 0.85f),
                                      .type = engine::Image::Type::Sliced,
                                      .pixelsPerUnit = 96.f / 150.f})
                               .GetObject();
    panel.m_keysHolder = &keys;
    // The offset i - 1 centres the row for three keys, at -140, 0 and 140; another number of keys
    // needs another offset.
    for (int i = 0; i < ChestRoomPanel::kKeysPerVisit; ++i) {
        const auto rect = Around({0.5f, 0.5f}, {140.f * static_cast<float>(i - 1), 0}, {120, 120});
        // The dim key stays in place and the lit one covers it in full. The panel is given the lit
        // pictures alone, from left to right, so hiding one uncovers the empty place.
        engine::Object& slot =
            MakeImage(keys, "Slot" + std::to_string(i), rect, {.sprite = sprites.keyDim}).GetObject();
        panel.m_keysOn.emplace_back(&MakeImage(slot, "Lit", Stretch(), {.sprite = sprites.keyLit}));
    }
}

} // namespace

ChestRoomPanel& BuildChestRoomPanelLayout(engine::Object& canvas, const UiSprites& sprites) {
    engine::Object& room = MakeRect(canvas, "ChestRoomPanel", Stretch());
    // Catches taps that miss the buttons, so they do not reach whatever lies behind the panel.
    MakeImage(room, "Backdrop", Stretch(), {.sprite = sprites.backdrop, .raycastTarget = true});
    auto& panel = room.AddComponent<ChestRoomPanel>();

    engine::Text& balance = MakeCoinCounter(room, "Coins", Anchored({0.5f, 1}, {0, -60}, {760, 110}),
                                            sprites); // room for 20 digits
    auto& money = balance.GetObject().Parent()->AddComponent<MoneyDisplay>();
    money.m_moneyText = &balance;
    money.m_isAutonomousOnUpdate = false; // the coins count in as they fly from the chests
    panel.m_moneyDisplay = &money;
    MakeBanner(room, "Title", Anchored({0.5f, 1}, {0, -200}, {640, 130}), sprites, palette::kOrange,
               {.text = "Chest room", .fontSize = 64, .shadow = palette::Scaled(palette::kOrange, 0.5f)});
    BuildBestReward(room, sprites, panel);

    const auto controller = MakeChestController();
    // Both lists grow in the same pass, so one index means the same chest in each.
    for (int i = 0; i < 9; ++i) {
        ChestBehaviour& chest = BuildChest(room, i, sprites, controller);
        panel.m_chestBehaviours.emplace_back(&chest);
        panel.m_chestCoinsImagesSystem.emplace_back(&BuildFlyout(chest.GetObject(), sprites, money));
    }

    BuildKeys(room, sprites, panel);
    // Has the same centre as the row of keys, 232 above the bottom, and is larger, so the two have
    // to be shown in turn, not together.
    panel.m_rewardedKeysButton =
        &MakePushButton(room, "MoreKeys", Around({0.5f, 0}, {0, 232}, {600, 170}), sprites,
                        {.color = palette::kEpic,
                         .label = "+3 KEYS",
                         .fontSize = 76,
                         .labelShadow = palette::Scaled(palette::kEpic, 0.55f),
                         .icon = sprites.video,
                         .shining = true});
    panel.m_rewardedKeysButton->m_adButton = true;
    // Its top edge is at 76 + 70 = 146 and the keys button above starts at 232 - 85 = 147, so
    // neither can grow or move closer without overlapping.
    panel.m_mainMenuButton =
        &MakePushButton(room, "MainMenu", Around({0.5f, 0}, {0, 76}, {460, 140}), sprites,
                        {.color = palette::kTeal,
                         .label = "HOME",
                         .fontSize = 64,
                         .labelShadow = palette::Scaled(palette::kTeal, 0.55f),
                         .icon = sprites.home});
    return panel;
}

} // namespace content

// The result popups of a won level: the stars with a cross on each lost one, or the mood gauge,
// under the "Well done!" ribbon; the rare or epic ribbon, the before and after pictures, the
// counted reward, x5 with its video icon, the "No thanks" that fades in late, and the coin counter
// the coins fly into.
#include "content/ui/art/UiPalette.h"
#include "content/ui/layouts/PopupFrame.h"
#include "content/ui/layouts/ScreenLayouts.h"
#include "content/ui/layouts/UiWidgets.h"
#include "engine/ui/RawImage.h"

#include <array>
#include <string>

namespace content {

namespace {

using Tandor::Scene::MainScene::UI::ACollectPopup;
using Tandor::Scene::MainScene::UI::CoinsImagesMovement;
using Tandor::Scene::MainScene::UI::CollectPopup;
using Tandor::Scene::MainScene::UI::CollectPopupStars;
using Tandor::Scene::MainScene::UI::MoneyDisplay;

void BuildStars(engine::Object& window, const UiSprites& sprites, CollectPopupStars& popup) {
    constexpr std::array<glm::vec3, 3> kPlaces{{{-230, -250, 170}, {0, -220, 210}, {230, -250, 170}}};
    const auto at = [](const glm::vec3& place) {
        return Around({0.5f, 1}, {place.x, place.y}, glm::vec2(place.z));
    };
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        MakeImage(window, "StarSlot", at(kPlaces[i]), {.sprite = sprites.starSlot});
        engine::Image& star =
            MakeImage(window, "Star" + std::to_string(i), at(kPlaces[i]), {.sprite = sprites.star});
        engine::Image& cross =
            MakeImage(star.GetObject(), "Cross", Centered({0, 0}, glm::vec2(kPlaces[i].z * 0.6f)),
                      {.sprite = sprites.cross});
        star.raycastTarget = cross.raycastTarget = false;
        popup.m_stars.emplace_back(&star);
        popup.m_starsCross.emplace_back(&cross);
    }
}

void BuildRibbon(engine::Object& window, const char* name, const char* text, engine::Color color,
                 const UiSprites& sprites, engine::Ref<engine::Object>& field) {
    engine::Text& label = MakeBanner(window, name, Anchored({0.5f, 1}, {0, -350}, {560, 110}), sprites, color,
                                     {.text = text, .fontSize = 56, .shadow = palette::Scaled(color, 0.5f)});
    engine::Object& ribbon = *label.GetObject().Parent();
    ribbon.SetActive(false);
    field = &ribbon;
}

// The balance at the top of the screen, counted coin by coin as the fly-out arrives. It covers the
// HUD's counter, with room to its left for every digit of the largest balance.
MoneyDisplay& BuildCounter(engine::Object& root, const UiSprites& sprites) {
    engine::Text& label = MakeCoinCounter(root, "Coins", Anchored({1, 1}, {-40, -40}, {620, 104}), sprites);
    auto& display = label.GetObject().Parent()->AddComponent<MoneyDisplay>();
    display.m_moneyText = &label;
    display.m_isAutonomousOnStart = false;
    display.m_isAutonomousOnUpdate = false;
    return display;
}

CoinsImagesMovement& BuildFlyout(engine::Object& gold, const UiSprites& sprites, const MoneyDisplay& target) {
    engine::Object& flyout = MakeRect(gold, "Flyout", Centered({0, 0}, {10, 10}));
    auto& coins = flyout.AddComponent<CoinsImagesMovement>();
    // The template never shows: each clone is given the start size.
    engine::Image& coin = MakeImage(flyout, "Coin", Centered({0, 0}, {90, 90}), {.sprite = sprites.coin});
    coin.raycastTarget = false;
    coin.GetObject().GetTransform().localScale = glm::vec3(0);
    coins.m_objectTransform = coin.GetObject().GetComponent<engine::RectTransform>();
    coins.m_target = target.GetObject().GetComponent<engine::RectTransform>();
    coins.m_particleLife = 1;
    coins.m_spawnTime = 0.4f;
    coins.m_spawnRadius = 60;
    coins.m_rotationOverTime = 360;
    return coins;
}

// The parts both result popups share, below what rates the level.
void BuildReward(PopupFrame& frame, const UiSprites& sprites, const LevelPictures& pictures,
                 ACollectPopup& popup) {
    engine::Object& window = *frame.window;
    popup.m_beforeScreenShot = &MakePictureCard(window, "Before", {-205, -365}, pictures.before, sprites);
    popup.m_afterScreenShot = &MakePictureCard(window, "After", {205, -365}, pictures.after, sprites);
    BuildRibbon(window, "RareSkin", "RARE", palette::kRare, sprites, popup.m_rareSkin);
    BuildRibbon(window, "EpicSkin", "EPIC", palette::kEpic, sprites, popup.m_epicSkin);

    popup.m_goldRewardText =
        &MakeGoldAmount(window, Anchored({0.5f, 0}, {0, 400}, {560, 130}), palette::kGoldDark, sprites);
    popup.m_moneyDisplay = &BuildCounter(*frame.root, sprites);
    popup.m_coinsImagesSystem =
        &BuildFlyout(*popup.m_goldRewardText->GetObject().Parent(), sprites, *popup.m_moneyDisplay);

    popup.m_collectRewardedButton =
        &MakePushButton(window, "CollectX5", Anchored({0.5f, 0}, {0, 245}, {600, 170}), sprites,
                        {.color = palette::kEpic,
                         .label = "x5",
                         .fontSize = 84,
                         .labelShadow = palette::Scaled(palette::kEpic, 0.55f),
                         .icon = sprites.video,
                         .shining = true});
    popup.m_collectRewardedButton->m_adButton = true;
    // Plain text, no button face: the choice stays discreet.
    popup.m_continueButton =
        &MakePushButton(window, "NoThanks", Anchored({0.5f, 0}, {0, 75}, {520, 150}), sprites,
                        {.color = palette::WithAlpha(palette::kWhite, 0),
                         .label = "No thanks",
                         .fontSize = 60,
                         .labelColor = palette::kDeepTeal});
    popup.m_noThanksText = popup.m_continueButton->m_text;
}

PopupFrame MakeResultFrame(engine::Object& canvas, const char* name, const UiSprites& sprites) {
    return MakePopupFrame(
        canvas, name, sprites,
        {.windowSize = {920, 1300}, .windowPosition = {0, -60}, .title = "Well done!", .rays = true});
}

// The mood gauge under the ribbon: a tinted track, the fill scaled from its left end, a thin line.
void BuildGauge(engine::Object& window, const UiSprites& sprites, CollectPopup& popup) {
    engine::Image& track =
        MakeImage(window, "Gauge", Anchored({0.5f, 1}, {0, -210}, {700, 90}),
                  {.sprite = sprites.pill, .type = engine::Image::Type::Sliced, .pixelsPerUnit = 1.5f});
    popup.m_gaugeBackground = &track;
    engine::Image& fill =
        MakeImage(track.GetObject(), "Fill", Anchored({0, 0.5f}, {12, 0}, {676, 66}),
                  {.sprite = sprites.gaugeFill, .type = engine::Image::Type::Sliced, .pixelsPerUnit = 1.5f});
    popup.m_gaugeFill = fill.GetObject().GetComponent<engine::RectTransform>();
    engine::Image& line =
        MakeImage(fill.GetObject(), "Line", Anchored({0, 1}, {10, -10}, {656, 10}),
                  {.sprite = sprites.pill, .type = engine::Image::Type::Sliced, .pixelsPerUnit = 6});
    popup.m_gaugeLine = &line;
    track.raycastTarget = fill.raycastTarget = line.raycastTarget = false;
}

} // namespace

CollectPopupStars& BuildCollectPopupStarsLayout(engine::Object& canvas, const UiSprites& sprites,
                                                const LevelPictures& pictures) {
    PopupFrame frame = MakeResultFrame(canvas, "CollectPopupStars", sprites);
    auto& popup = frame.root->AddComponent<CollectPopupStars>();
    BuildStars(*frame.window, sprites, popup);
    BuildReward(frame, sprites, pictures, popup);
    return popup;
}

CollectPopup& BuildCollectPopupLayout(engine::Object& canvas, const UiSprites& sprites,
                                      const LevelPictures& pictures) {
    PopupFrame frame = MakeResultFrame(canvas, "CollectPopup", sprites);
    auto& popup = frame.root->AddComponent<CollectPopup>();
    BuildGauge(*frame.window, sprites, popup);
    BuildReward(frame, sprites, pictures, popup);
    return popup;
}

} // namespace content

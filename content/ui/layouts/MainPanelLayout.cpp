// The main menu: settings at the top left, the coins at the top right, the level on a ribbon below
// them, the shop on the left and the big START at the bottom; the patient in the chair stays in
// view between them. The cover, last so that it lies over everything, shows the game's name.
#include "content/ui/art/UiPalette.h"
#include "content/ui/layouts/ScreenLayouts.h"
#include "content/ui/layouts/UiWidgets.h"
#include "game/screens/ShopButton.h"

#include <array>

namespace content {

namespace {

using Tandor::Scene::MainScene::UI::MainPanel;
using Tandor::Scene::MainScene::UI::ShopButton;

engine::Object& BuildCover(engine::Object& panel, const UiSprites& sprites) {
    engine::Object& cover =
        MakeImage(panel, "Cover", Stretch(), {.sprite = sprites.backdrop, .raycastTarget = true}).GetObject();
    // Soft bubbles drifting in the sky: (x, y) from the centre and diameter.
    constexpr std::array<glm::vec3, 9> kBubbles{{{-380, 760, 220},
                                                 {330, 640, 150},
                                                 {420, 180, 260},
                                                 {-430, 60, 120},
                                                 {-300, -520, 300},
                                                 {360, -700, 200},
                                                 {40, 880, 90},
                                                 {-80, -860, 130},
                                                 {250, -300, 80}}};
    for (const glm::vec3& bubble : kBubbles)
        MakeImage(cover, "Bubble", Centered({bubble.x, bubble.y}, glm::vec2(bubble.z)),
                  {.sprite = sprites.circle, .color = {1, 1, 1, 0.16f}});
    MakeImage(cover, "Rays", Centered({0, 150}, {1100, 1100}),
              {.sprite = sprites.sunburst, .color = {1, 1, 1, 0.35f}});
    MakeImage(cover, "Mascot", Centered({0, 150}, {620, 620}),
              {.sprite = sprites.mascot, .preserveAspect = true});
    MakeLabel(
        cover, "Title", Centered({0, -330}, {1000, 180}),
        {.text = "Happy Dentist", .fontSize = 132, .shadow = palette::kDeepTeal, .shadowOffset = {0, -9}});
    MakeLabel(cover, "Tagline", Centered({0, -460}, {900, 80}),
              {.text = "Make every smile shine!", .fontSize = 56, .color = palette::kDeepTeal});
    return cover;
}

} // namespace

MainPanel& BuildMainPanelLayout(engine::Object& canvas, const UiSprites& sprites) {
    engine::Object& root = MakeRect(canvas, "MainPanel", Stretch());
    auto& panel = root.AddComponent<MainPanel>();

    panel.m_settingsButton = &MakePushButton(
        root, "Settings", Anchored({0, 1}, {40, -40}, {150, 150}), sprites,
        {.shape = ButtonDef::Shape::Round, .color = palette::kTeal, .icon = sprites.gear, .iconSize = 96});
    panel.moneyText = &MakeCoinCounter(root, "Coins", Anchored({1, 1}, {-40, -60}, {380, 110}), sprites);
    panel.levelText = &MakeBanner(root, "Level", Anchored({0.5f, 1}, {0, -230}, {640, 170}), sprites,
                                  palette::kCoral, {.text = "Level 1", .fontSize = 84});

    engine::Object& shopCorner = MakeRect(root, "ShopCorner", Stretch({0, 0, 0, 0}));
    panel.m_shopButton = &MakePushButton(
        shopCorner, "Shop", Anchored({0, 0}, {50, 470}, {180, 180}), sprites,
        {.shape = ButtonDef::Shape::Round, .color = palette::kOrange, .icon = sprites.cart, .iconSize = 112});
    MakeLabel(shopCorner, "ShopCaption", Anchored({0, 0}, {40, 410}, {200, 60}),
              {.text = "SHOP", .fontSize = 48, .shadow = palette::kDeepTeal, .shadowOffset = {0, -4}});
    // The count of skins the balance buys, on a bubble in the button's top-right corner.
    auto& shopBadge = panel.m_shopButton->GetObject().AddComponent<ShopButton>();
    shopBadge.m_pushButton = panel.m_shopButton;
    engine::Image& bubble = MakeImage(panel.m_shopButton->GetObject(), "Badge",
                                      Anchored({1, 1}, {0, 0}, {112, 72}),
                                      {.sprite = sprites.bubble, .type = engine::Image::Type::Sliced, .pixelsPerUnit = 1.3f});
    shopBadge.m_alertIcon = &bubble.GetObject();
    shopBadge.m_alertText =
        &MakeLabel(bubble.GetObject(), "Count", Stretch({10, 10, 10, 8}), {.text = "1", .fontSize = 44});
    bubble.GetObject().SetActive(false);
    panel.m_startButton = &MakePushButton(root, "Start", Anchored({0.5f, 0}, {0, 190}, {640, 210}), sprites,
                                          {.label = "START",
                                           .fontSize = 104,
                                           .labelShadow = palette::Scaled(palette::kGreen, 0.55f),
                                           .shining = true,
                                           .bouncing = true});

    panel.m_secureSplashScreenImage = &BuildCover(root, sprites);
    return panel;
}

} // namespace content

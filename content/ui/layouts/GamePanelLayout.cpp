// The HUD. Everything stays at the edges, so the mouth in the middle is free to play on: the top
// bar (level, the mission card with its icon, gauge and stars), the coins, the client banners under
// the card, the miniature at the bottom left and the NEXT button at the bottom. Only the button
// catches the pointer; drags anywhere else reach the play area.
#include "content/ui/art/UiPalette.h"
#include "content/ui/layouts/ScreenLayouts.h"
#include "content/ui/layouts/UiWidgets.h"
#include "content/ui/motion/AnimatorRewind.h"
#include "content/ui/motion/UiMotion.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"

#include <string>

namespace content {

namespace {

using Tandor::Scene::MainScene::UI::GamePanel;

// Builds the HUD's object tree and hands its live parts to the GamePanel component.
// BuildGamePanelLayout adds that component to a stretched root before calling the helpers, because
// they write references to what they make straight into it or into one of its fields. Later
// siblings lie over earlier ones, so the order of the calls is also the stacking order. The
// crosses and the client banners are built in their hidden state.
constexpr glm::vec2 kCardSize{900, 220};

// The card is laid out from its left edge: the badge ends at 190 (26 + 164), and the text and the
// gauge both start at 210. The gauge runs to 630, and the stars fill what is left.
void BuildMissionCard(engine::Object& top, const UiSprites& sprites, GamePanel& panel) {
    engine::Object& card =
        MakeImage(top, "Mission", Anchored({0.5f, 1}, {0, -170}, kCardSize),
                  {.sprite = sprites.panel, .type = engine::Image::Type::Sliced, .pixelsPerUnit = 1.4f})
            .GetObject();
    engine::Image& badge = MakeImage(card, "IconBadge", Anchored({0, 0.5f}, {26, 4}, {164, 164}),
                                     {.sprite = sprites.circle, .color = {0.86f, 0.97f, 0.95f, 1}});
    panel.m_iconMission = &MakeImage(badge.GetObject(), "Icon", Centered({0, 0}, {128, 128}),
                                     {.sprite = sprites.missions[0], .preserveAspect = true});
    // The panel gets the whole set of mission icons in the sprites' order, so a mission's index
    // must mean the same in both. The image itself starts on the first one.
    panel.m_iconMissionImage.assign(sprites.missions.begin(), sprites.missions.end());
    panel.m_missionText = &MakeLabel(card, "Text", Stretch({210, 112, 40, 26}),
                                     {.text = "Clean teeth!",
                                      .fontSize = 62,
                                      .color = palette::kDeepTeal,
                                      .alignment = engine::TextAnchor::MiddleLeft});
    panel.m_progressionGauge = &MakeGauge(card, "Gauge", Anchored({0, 0}, {210, 40}, {420, 60}), sprites);
    // The stars at the gauge's end, each with its cross laid over it (crosses come after the stars).
    const auto at = [](int i, float size) {
        // Centres, measured from the card's bottom left corner: 682, 764 and 846. At size 92 the
        // first star starts at 636, just past the gauge's end at 630, and the last ends at 892,
        // inside the card's 900. The height of 70 is the gauge's middle (40 + 60 / 2).
        return Around({0, 0}, {682.f + 82.f * static_cast<float>(i), 70.f}, glm::vec2(size));
    };
    for (int i = 0; i < 3; ++i)
        panel.m_stars.emplace_back(
            &MakeImage(card, "Star" + std::to_string(i), at(i, 92), {.sprite = sprites.star}));
    // A second loop, so that the crosses lie over the stars. Both lists are filled in the same
    // order, so one index names a star and its own cross.
    for (int i = 0; i < 3; ++i) {
        engine::Image& cross =
            MakeImage(card, "Cross" + std::to_string(i), at(i, 72), {.sprite = sprites.cross});
        // Only the image is switched off, its object stays active; showing the cross means
        // enabling the image again.
        cross.SetEnabled(false);
        panel.m_starsCross.emplace_back(&cross);
    }
}

void BuildTopBar(engine::Object& root, const UiSprites& sprites, GamePanel& panel) {
    // Spans the full width, since the anchors stretch from side to side and the size adds 0, and
    // hangs 420 down from the top edge. That leaves 30 below the mission card, which ends at 390
    // (170 + 220).
    engine::Object& top =
        MakeRect(root, "TopBar",
                 {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 420}});
    // The group covers the level pill and the mission card, which are children of the bar. The
    // coin counter is a child of the root and stays outside it.
    panel.m_topUI = &top.AddComponent<engine::CanvasGroup>();
    engine::Image& pill = MakeImage(top, "LevelPill", Anchored({0, 1}, {40, -44}, {300, 100}),
                                    {.sprite = sprites.pill,
                                     .color = palette::WithAlpha(palette::kDeepTeal, 0.88f),
                                     .type = engine::Image::Type::Sliced,
                                     .pixelsPerUnit = 0.96f});
    panel.m_levelText =
        &MakeLabel(pill.GetObject(), "Label", Stretch({24, 8, 24, 8}), {.text = "Level 1", .fontSize = 54});
    BuildMissionCard(top, sprites, panel);
}

// Both client banners get the same place, starting 20 below the mission card (410 against 390), so
// they would cover each other if shown together.
void BuildBanner(engine::Object& root, const char* name, const char* text, engine::Color color,
                 const UiSprites& sprites, engine::Ref<engine::Object>& field) {
    engine::Text& label = MakeBanner(root, name, Anchored({0.5f, 1}, {0, -410}, {680, 150}), sprites, color,
                                     {.text = text, .fontSize = 72, .shadow = palette::Scaled(color, 0.5f)});
    // MakeBanner returns the label, but the pulse and the switching on and off must act on the
    // ribbon that carries it, hence the parent.
    engine::Object& banner = *label.GetObject().Parent();
    banner.AddComponent<engine::Animator>().controller = MakePulseController();
    banner.SetActive(false);
    field = &banner;
}

void BuildMiniature(engine::Object& root, const UiSprites& sprites, const LevelPictures& pictures,
                    GamePanel& panel) {
    engine::Object& miniature = MakeRect(root, "Miniature", Anchored({0, 0}, {40, 300}, {250, 300}));
    // The tilt is on the parent, so the card, the photo and the caption lean together.
    miniature.GetTransform().SetLocalEulerAngles({0, 0, 4});
    panel.m_miniature = &miniature.AddComponent<engine::CanvasGroup>();
    auto& animator = miniature.AddComponent<engine::Animator>();
    animator.controller = MakeMiniatureController();
    auto& rewind = miniature.AddComponent<AnimatorRewind>();
    rewind.m_animator = &animator;
    rewind.m_triggers = {"hide"};
    MakeImage(miniature, "Card", Stretch(),
              {.sprite = sprites.panel, .type = engine::Image::Type::Sliced, .pixelsPerUnit = 1.6f});
    // The photo is 206 wide on a card of 250, which leaves a border of 22 at each side, the same
    // as above it.
    auto& photo = MakeRect(miniature, "Photo", Anchored({0.5f, 1}, {0, -22}, {206, 206}))
                      .AddComponent<engine::RawImage>();
    photo.texture = pictures.before;
    // White leaves the picture's own colours as they are. With no picture the photo is a plain
    // cloud-coloured square.
    photo.color = pictures.before ? palette::kWhite : palette::kCloud;
    photo.raycastTarget = false;
    MakeLabel(miniature, "Caption", Anchored({0.5f, 0}, {0, 22}, {220, 54}),
              {.text = "BEFORE", .fontSize = 42, .color = palette::kDeepTeal});
}

} // namespace

GamePanel& BuildGamePanelLayout(engine::Object& canvas, const UiSprites& sprites,
                                const LevelPictures& pictures) {
    engine::Object& root = MakeRect(canvas, "GamePanel", Stretch());
    auto& panel = root.AddComponent<GamePanel>();
    // The capture's size: a square under the middle of the screen, drawn by nothing.
    panel.m_ssFrame =
        &MakeImage(root, "CaptureFrame", Centered({0, -50}, {900, 900}), {.color = {1, 1, 1, 0}});

    BuildTopBar(root, sprites, panel);
    panel.moneyText = &MakeCoinCounter(root, "Coins", Anchored({1, 1}, {-40, -40}, {380, 104}), sprites);
    BuildBanner(root, "RareClient", "RARE CLIENT!", palette::kRare, sprites, panel.m_rareClientAnimation);
    BuildBanner(root, "EpicClient", "EPIC CLIENT!", palette::kEpic, sprites, panel.m_epicClientAnimation);
    // The miniature's lower edge is at 300 and the NEXT button ends at 260 (90 + 170), so the two
    // stay apart on a narrow screen too.
    BuildMiniature(root, sprites, pictures, panel);
    panel.m_nextToolButton =
        &MakePushButton(root, "NextTool", Anchored({0.5f, 0}, {0, 90}, {480, 170}), sprites,
                        {.color = palette::kOrange,
                         .label = "NEXT",
                         .fontSize = 78,
                         .labelShadow = palette::Scaled(palette::kOrange, 0.6f),
                         .icon = sprites.arrow,
                         .iconSize = 96,
                         .iconAfterLabel = true,
                         .shining = true});
    return panel;
}

} // namespace content

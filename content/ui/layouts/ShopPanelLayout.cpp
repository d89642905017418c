// The skin shop: back and the coins at the top, the page's ribbon, the large preview on turning
// rays with its sparkles, the 3 x 3 cards on a plate in the page's rarity colour between the
// arrows, the page dots, and at the bottom the coin-priced random buy and the video's free rare
// skin. A transparent blocker over everything waits hidden for the unlock walks.
#include "content/ui/art/UiPalette.h"
#include "content/ui/layouts/ScreenLayouts.h"
#include "content/ui/layouts/UiWidgets.h"
#include "content/ui/motion/UiMotion.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Material.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UiParticles.h"

#include <array>

namespace content {

namespace {

using Tandor::Scene::MainScene::UI::PageIndicator;
using Tandor::Scene::MainScene::UI::ShopCard;
using Tandor::Scene::MainScene::UI::ShopPanel;

// Three cards and two gaps take 3 * 230 + 2 * 24 = 738 units, which fits the grid's 800 and the
// plate's 820. Check that sum when changing either value.
constexpr float kCard = 230, kCardGap = 24;

// The title serves twice, as the ribbon's text and as the name of the page's object.
struct Page {
    const char* title;
    engine::Color colour;
};
// The order here is the order of the pages in the panel. The page dots are counted separately in
// BuildShopPanelLayout, so a new page needs another dot there.
constexpr std::array<Page, 3> kPages{{{"COMMON", palette::kTeal}, {"RARE", palette::kRare}, {"EPIC", palette::kEpic}}};

// Each call makes a new material, so the large preview and the card template do not share one, and
// greying the first leaves the second as it was.
std::shared_ptr<engine::Material> Desaturating() {
    return std::make_shared<engine::Material>(engine::kDesaturateShader);
}

// Puts the simulation and its drawing on one object: the system holds the motion, and UiParticles
// holds the sprite. The caller gets the system, which is what the panel keeps in order to play it.
engine::ParticleSystem& Sparkles(engine::Object& parent, const char* name, const engine::RectTransformDef& rect,
                                 const UiSprites& sprites, const engine::ParticleSystem::Definition& definition) {
    engine::Object& object = MakeRect(parent, name, rect);
    auto& system = object.AddComponent<engine::ParticleSystem>(definition);
    object.AddComponent<engine::UiParticles>().sprite = sprites.sparkle;
    return system;
}

// Glints drifting around an owned skin.
engine::ParticleSystem::Definition PreviewSparkles() {
    // With 7 glints a second living 2 seconds at the longest, about 14 are alive at once, well
    // under the cap of 40.
    engine::ParticleSystem::Definition d;
    d.looping = true;
    d.duration = 2;
    d.startLifetime = {1.2f, 2.f};
    d.startSpeed = {30, 90};
    d.startSize = {22, 46};
    d.startColor = {1, 0.95f, 0.7f, 0.9f};
    d.rateOverTime = 7;
    d.shape = engine::EmitterShape::Sphere;
    d.shapeRadius = 220;
    d.maxParticles = 40;
    return d;
}

// One burst of glints thrown out and falling when a skin is won.
engine::ParticleSystem::Definition UnlockBurst() {
    // All 60 glints come from the burst at time 0, since the steady rate is zero. The cap of 80
    // holds one burst whole but not two overlapping ones, and the duration of 1.5 outlasts the
    // longest life of 1.3. A glint thrown straight up at 900 against a gravity of 900 would peak
    // after one second, 450 units up.
    engine::ParticleSystem::Definition d;
    d.looping = false;
    d.duration = 1.5f;
    d.startLifetime = {0.7f, 1.3f};
    d.startSpeed = {350, 900};
    d.startSize = {30, 70};
    d.startColor = {1, 0.9f, 0.45f, 1};
    d.rateOverTime = 0;
    d.bursts = {{.time = 0, .count = 60}};
    d.gravity = {0, -900, 0};
    d.shape = engine::EmitterShape::Sphere;
    d.shapeRadius = 40;
    d.maxParticles = 80;
    return d;
}

// Makes the one pattern card, with its references and state colours filled. The image and the
// button share an object, so the whole card face takes the tap. The skin, border and padlock are
// made in that order, which keeps the padlock in front.
ShopCard& BuildCardTemplate(engine::Object& grid, const UiSprites& sprites) {
    engine::Image& background = MakeImage(grid, "Card", Centered({0, 0}, {kCard, kCard}),
                                          {.sprite = sprites.card,
                                           .type = engine::Image::Type::Sliced,
                                           .pixelsPerUnit = 1.2f,
                                           .raycastTarget = true});
    engine::Object& object = background.GetObject();
    auto& card = object.AddComponent<ShopCard>();
    card.m_background = &background;
    card.m_selectButton = &object.AddComponent<engine::Button>();
    card.m_skinImage = &MakeImage(object, "Skin", Stretch(glm::vec4(26.f)), {.preserveAspect = true});
    card.m_skinImage->material = Desaturating();
    // The negative margin pushes the border 6 units out on each side, so the borders of
    // neighbouring cards stay 24 - 12 = 12 units apart.
    card.m_borderImage = &MakeImage(object, "Border", Stretch(glm::vec4(-6.f)),
                                    {.sprite = sprites.cardBorder, .type = engine::Image::Type::Sliced, .pixelsPerUnit = 1.2f});
    card.m_lockImage = &MakeImage(object, "Padlock", Anchored({1, 0}, {10, -10}, {96, 96}),
                                  {.sprite = sprites.padlock, .preserveAspect = true});
    // The look of a card is set entirely here: a background and a border colour for each of the
    // four states (unlocked, selected, randomize, locked), plus a tint for a locked skin. A new
    // state needs both colours.
    card.m_lockedItemColor = {0.78f, 0.80f, 0.84f, 1};
    card.m_unlockedBGColor = palette::kWhite;
    card.m_selectedBGColor = {0.86f, 1.f, 0.90f, 1};
    card.m_randomizeBGColor = {1.f, 0.93f, 0.55f, 1};
    card.m_lockedBGColor = {0.80f, 0.86f, 0.90f, 1};
    card.m_unlockedBorderColor = palette::kSilver;
    card.m_selectedBorderColor = palette::kGreen;
    card.m_randomizeBorderColor = palette::kOrange;
    card.m_lockedBorderColor = palette::Scaled(palette::kSilver, 0.85f);
    // Keeps the pattern itself from being seen or tapped among the real cards.
    object.SetActive(false);
    return card;
}

// The page's ribbon and the plate under the cards, in the rarity's colour.
engine::Object& BuildPage(engine::Object& root, const Page& page, const UiSprites& sprites) {
    // Stretched over the whole panel so that the plate and the ribbon switch as one. The pages lie
    // on top of each other, and none is hidden here.
    engine::Object& object = MakeRect(root, page.title, Stretch());
    MakeImage(object, "Plate", Centered({0, -250}, {820, 820}),
              {.sprite = sprites.panel,
               .color = palette::WithAlpha(page.colour, 0.55f),
               .type = engine::Image::Type::Sliced,
               .pixelsPerUnit = 1.f});
    MakeBanner(object, "Title", Anchored({0.5f, 1}, {0, -210}, {600, 160}), sprites, page.colour,
               {.text = page.title, .fontSize = 76});
    return object;
}

// At x = 470 and 130 wide, an arrow's inner edge is at 405, clear of the cards, which end at 369.
Tandor::UI::PushButton& Arrow(engine::Object& root, const char* name, float x, bool pointsLeft, const UiSprites& sprites) {
    Tandor::UI::PushButton& button = MakePushButton(
        root, name, Centered({x, -250}, {130, 150}), sprites,
        {.shape = ButtonDef::Shape::Round, .color = palette::kOrange, .icon = sprites.arrow, .iconSize = 80});
    // The sprite points right. Mirroring only the icon's transform leaves the button's own scale
    // untouched.
    if (pointsLeft) button.m_icon->GetObject().GetTransform().localScale.x = -1;
    return button;
}

} // namespace

// The order of creation is the stacking order: the background, the pages, the controls and the
// preview, then the unlock burst and the blocker on top. Keep new elements before the last two, or
// the blocker will not cover them.
ShopPanel& BuildShopPanelLayout(engine::Object& canvas, const UiSprites& sprites) {
    engine::Object& root = MakeRect(canvas, "ShopPanel", Stretch());
    auto& panel = root.AddComponent<ShopPanel>();
    panel.m_background = &MakeImage(root, "Background", Stretch(), {.sprite = sprites.backdrop, .raycastTarget = true});
    for (const Page& page : kPages)
        panel.m_SkinPanels.emplace_back(&BuildPage(root, page, sprites));

    panel.m_backButton = &MakePushButton(
        root, "Back", Anchored({0, 1}, {40, -40}, {150, 150}), sprites,
        {.shape = ButtonDef::Shape::Round, .color = palette::kCoral, .icon = sprites.arrow, .iconSize = 90});
    panel.m_backButton->m_icon->GetObject().GetTransform().localScale.x = -1;
    panel.m_coinsText = &MakeCoinCounter(root, "Coins", Anchored({1, 1}, {-40, -60}, {380, 110}), sprites);

    // The preview, on its rays, with glints about it and the padlock over a locked one.
    engine::Object& stage = MakeRect(root, "Preview", Centered({0, 370}, {440, 440}));
    // The rays are wider than their 440-unit stage and made first, so they show around the halo
    // and the skin. Spin gets only their transform, so the skin does not turn with them.
    panel.m_sunburst = &MakeImage(stage, "Rays", Centered({0, 0}, {820, 820}),
                                  {.sprite = sprites.sunburst, .color = {1, 0.95f, 0.75f, 0.55f}});
    Spin(canvas.GetWorld(), panel.m_sunburst->GetObject().GetTransform(), 14);
    panel.m_itemPreviewParticleSystem =
        &Sparkles(stage, "Glints", Centered({0, 0}, {440, 440}), sprites, PreviewSparkles());
    MakeImage(stage, "Halo", Centered({0, 0}, {430, 430}), {.sprite = sprites.circle, .color = {1, 1, 1, 0.35f}});
    panel.m_itemPreview = &MakeImage(stage, "Skin", Centered({0, 0}, {380, 380}), {.preserveAspect = true});
    panel.m_itemPreview->material = Desaturating();
    // The animator sits on the stage, parent of the rays, glints, halo, skin and padlock, so
    // whatever it does to the stage's transform carries them all.
    panel.m_itemPreviewAnimator = &stage.AddComponent<engine::Animator>();
    panel.m_itemPreviewAnimator->controller = MakeBounceController();
    panel.m_itemPreviewLocked = &MakeImage(stage, "Padlock", Centered({0, -20}, {190, 190}),
                                           {.sprite = sprites.padlock, .preserveAspect = true});
    panel.m_itemPreviewColor = {0.80f, 0.82f, 0.86f, 1};

    // Shares its centre with the plates of the pages, so moving the cards means moving the plate
    // in BuildPage and the arrows as well.
    engine::Object& grid = MakeRect(root, "Cards", Centered({0, -250}, {800, 800}));
    auto& layout = grid.AddComponent<engine::GridLayout>();
    layout.columns = 3;
    layout.cellSize = glm::vec2(kCard);
    layout.spacing = glm::vec2(kCardGap);
    panel.m_shopCardParents = &grid;
    // The template is made inside the grid, which must therefore exist first.
    panel.m_shopCardTemplate = &BuildCardTemplate(grid, sprites);

    panel.m_navButtonLeft = &Arrow(root, "Previous", -470, true, sprites);
    panel.m_navButtonRight = &Arrow(root, "Next", 470, false, sprites);

    engine::Object& dots = MakeRect(root, "Pages", Centered({0, -690}, {200, 40}));
    auto& indicator = dots.AddComponent<PageIndicator>();
    indicator.m_onColor = palette::kWhite;
    indicator.m_offColor = palette::WithAlpha(palette::kDeepTeal, 0.35f);
    // The dots stand at x = -60, 0 and 60 in page order, so a dot's index is its page's index.
    for (int i = 0; i < 3; ++i)
        indicator.m_pageIndicators.emplace_back(
            &MakeImage(dots, "Dot", Centered({-60.f + 60.f * static_cast<float>(i), 0}, {36, 36}), {.sprite = sprites.circle}));
    panel.m_pageIndicator = &indicator;

    panel.m_buyButton = &MakePushButton(root, "Buy", Anchored({0.5f, 0}, {-250, 60}, {460, 170}), sprites,
                                        {.label = "130", .fontSize = 76, .icon = sprites.coin, .iconSize = 100});
    // The same label as the button's, so a price written here replaces the "130" it was built
    // with.
    panel.m_priceText = panel.m_buyButton->m_text;
    panel.m_rewardButton = &MakePushButton(root, "FreeSkin", Anchored({0.5f, 0}, {250, 60}, {460, 170}), sprites,
                                           {.color = palette::kEpic,
                                            .label = "FREE",
                                            .fontSize = 76,
                                            .labelShadow = palette::Scaled(palette::kEpic, 0.55f),
                                            .icon = sprites.video,
                                            .shining = true});
    // Marks the button as one that plays a video, as on the offline earning popup's COLLECT x2.
    panel.m_rewardButton->m_adButton = true;

    // Placed over the preview but made a child of the root, so the glints fly in front of the
    // cards and buttons and do not follow the stage's animation.
    panel.m_unlockFX = &Sparkles(root, "UnlockBurst", Centered({0, 370}, {440, 440}), sprites, UnlockBurst());
    // A zero alpha draws nothing, yet the image still catches the pointer. The panel keeps the
    // object and not the image, so the blocker can be switched as a whole.
    panel.m_modal = &MakeImage(root, "Blocker", Stretch(), {.color = {0, 0, 0, 0}, .raycastTarget = true}).GetObject();
    return panel;
}

} // namespace content

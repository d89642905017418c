// The rating popup: a golden thumbs-up asking "Do you like the game?" with YES and NO; on yes, five
// stars popping in a loop over RATE NOW and "Not now".
#include "content/ui/art/UiPalette.h"
#include "content/ui/layouts/PopupFrame.h"
#include "content/ui/layouts/ScreenLayouts.h"
#include "content/ui/layouts/UiWidgets.h"
#include "engine/services/RateAlertDisplay.h"

#include <string>

namespace content {

namespace {

using Tandor::Scene::MainScene::UI::RatingPopup;

// Kept odd so that one star falls exactly on the row's centre.
constexpr int kStars = 5;

// Fills the first step of the popup. Its content hangs under one stretched object kept in
// m_likeLayout, so the whole step can be shown or hidden at once without touching the window or
// its ribbon.
void BuildLikeLayout(engine::Object& window, const UiSprites& sprites, RatingPopup& popup) {
    engine::Object& like = MakeRect(window, "Like", Stretch());
    popup.m_likeLayout = &like;
    MakeImage(like, "ThumbsUp", Anchored({0.5f, 1}, {0, -130}, {320, 320}),
              {.sprite = sprites.thumbsUp, .preserveAspect = true});
    MakeLabel(like, "Question", Anchored({0.5f, 1}, {0, -490}, {760, 90}),
              {.text = "Do you like the game?", .fontSize = 60, .color = palette::kDeepTeal});
    // The pair mirrors about the middle: 320 wide at 190 to either side, they span -350 to -30 and
    // 30 to 350. Only YES bounces, which draws the eye to it.
    popup.m_yesLikeButton =
        &MakePushButton(like, "YesLike", Around({0.5f, 0}, {-190, 140}, {320, 160}), sprites,
                        {.color = palette::kGreen,
                         .label = "YES",
                         .fontSize = 72,
                         .labelShadow = palette::Scaled(palette::kGreen, 0.55f),
                         .bouncing = true});
    popup.m_noLikeButton = &MakePushButton(like, "NoLike", Around({0.5f, 0}, {190, 140}, {320, 160}), sprites,
                                           {.color = palette::kCoral,
                                            .label = "NO",
                                            .fontSize = 72,
                                            .labelShadow = palette::Scaled(palette::kCoral, 0.55f)});
}

// Fills the second step, over the same area as the first. Nothing here hides either step:
// m_likeLayout and m_rateLayout are the handles for switching between them.
void BuildRateLayout(engine::Object& window, const UiSprites& sprites, RatingPopup& popup) {
    engine::Object& rate = MakeRect(window, "Rate", Stretch());
    popup.m_rateLayout = &rate;
    engine::Object& stars = MakeRect(rate, "Stars", Anchored({0.5f, 1}, {0, -150}, {760, 170}));
    // The row is kept apart from the rest of the step and holds nothing but the stars, so code
    // that walks its children meets stars only.
    popup.m_topLayout = &stars;
    // The integer division makes kStars / 2 equal 2, so the stars stand at x = -300, -150, 0, 150
    // and 300. At 140 wide they leave gaps of 10 and take 740 of the row's 760 units; a larger
    // count needs a smaller step or a wider row.
    for (int i = 0; i < kStars; ++i)
        MakeImage(stars, "Star" + std::to_string(i + 1),
                  Around({0.5f, 0.5f}, {150.f * static_cast<float>(i - kStars / 2), 0}, {140, 140}),
                  {.sprite = sprites.star, .preserveAspect = true});
    MakeLabel(rate, "Question", Anchored({0.5f, 1}, {0, -360}, {760, 90}),
              {.text = "Rate the game!", .fontSize = 64, .color = palette::kDeepTeal});
    MakeLabel(
        rate, "Hint", Anchored({0.5f, 1}, {0, -450}, {760, 70}),
        {.text = "Five stars help us a lot", .fontSize = 46, .color = palette::kDeepTeal, .bold = false});
    popup.m_yesRateButton = &MakePushButton(rate, "YesRate", Around({0.5f, 0}, {0, 270}, {560, 170}), sprites,
                                            {.color = palette::kOrange,
                                             .label = "RATE NOW",
                                             .fontSize = 72,
                                             .labelShadow = palette::Scaled(palette::kOrange, 0.55f),
                                             .shining = true});
    popup.m_noRateButton = &MakePushButton(rate, "NoRate", Around({0.5f, 0}, {0, 105}, {420, 140}), sprites,
                                           {.color = palette::kTeal, .label = "Not now", .fontSize = 54});
}

} // namespace

// Makes the frame first, since both steps are built in its window and both fill fields of the one
// popup component. No close button is assigned: the ways out built here are the NO and "Not now"
// buttons.
RatingPopup& BuildRatingPopupLayout(engine::Object& canvas, const UiSprites& sprites) {
    PopupFrame frame = MakePopupFrame(
        canvas, "RatingPopup", sprites,
        {.windowSize = {860, 960}, .title = "Rate us", .ribbon = palette::kOrange, .rays = true});
    auto& popup = frame.root->AddComponent<RatingPopup>();
    // Shares the root with the popup, so each can be reached from the other's object.
    frame.root->AddComponent<engine::RateAlertDisplay>();
    BuildLikeLayout(*frame.window, sprites, popup);
    BuildRateLayout(*frame.window, sprites, popup);
    return popup;
}

} // namespace content

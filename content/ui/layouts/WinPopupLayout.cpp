// The win popup: rays turning behind the "Well done!" ribbon, the stars in their slots, the before
// and after pictures side by side, the counted gold and CONTINUE, which closes the popup.
#include "content/ui/art/UiPalette.h"
#include "content/ui/layouts/PopupFrame.h"
#include "content/ui/layouts/ScreenLayouts.h"
#include "content/ui/layouts/UiWidgets.h"
#include "engine/ui/RawImage.h"

#include <array>
#include <string>

namespace content {

namespace {

using Tandor::Scene::MainScene::UI::WinPopup;

constexpr glm::vec2 kWindow{920, 1240};

// Each place holds the x and y of a star's middle from the window's top centre, then its size. The
// slots are made first and kept out of m_stars, which receives the stars in the order left,
// middle, right.
void BuildStars(engine::Object& window, const UiSprites& sprites, WinPopup& popup) {
    // Left, middle (larger, raised) and right, below the ribbon.
    constexpr std::array<glm::vec3, 3> kPlaces{{{-230, -250, 170}, {0, -220, 210}, {230, -250, 170}}};
    // Around places by the middle, so changing a star's size does not shift it.
    const auto at = [](const glm::vec3& place) {
        return Around({0.5f, 1}, {place.x, place.y}, glm::vec2(place.z));
    };
    for (const glm::vec3& place : kPlaces)
        MakeImage(window, "StarSlot", at(place), {.sprite = sprites.starSlot});
    for (std::size_t i = 0; i < kPlaces.size(); ++i)
        popup.m_stars.emplace_back(
            &MakeImage(window, "Star" + std::to_string(i), at(kPlaces[i]), {.sprite = sprites.star})
                 .GetObject());
}

} // namespace

WinPopup& BuildWinPopupLayout(engine::Object& canvas, const UiSprites& sprites,
                              const LevelPictures& pictures) {
    PopupFrame frame = MakePopupFrame(
        canvas, "WinPopup", sprites,
        {.windowSize = kWindow, .windowPosition = {0, -30}, .title = "Well done!", .rays = true});
    engine::Object& window = *frame.window;
    auto& popup = frame.root->AddComponent<WinPopup>();
    BuildStars(window, sprites, popup);
    // The cards are 380 wide with centres at -205 and 205, which leaves a gap of 30 between them.
    popup.m_before = &MakePictureCard(window, "Before", {-205, -375}, pictures.before, sprites);
    popup.m_after = &MakePictureCard(window, "After", {205, -375}, pictures.after, sprites);
    // Made after the cards so that it lies over them: at 112 wide it bridges the gap and overlaps
    // each card by 41.
    engine::Image& badge = MakeImage(window, "Arrow", Anchored({0.5f, 1}, {0, -530}, {112, 112}),
                                     {.sprite = sprites.circle, .color = palette::kOrange});
    MakeImage(badge.GetObject(), "Icon", Centered({0, 0}, {80, 80}), {.sprite = sprites.arrow});

    // The height of 130 is the one MakeGoldAmount's fixed sizes fit. It spans 290 to 420 above the
    // window's bottom, clear of the button, which ends at 260.
    popup.m_goldText =
        &MakeGoldAmount(window, Anchored({0.5f, 0}, {0, 290}, {470, 130}), {0.93f, 0.52f, 0.04f, 1}, sprites);

    popup.m_closeButton =
        &MakePushButton(window, "Continue", Anchored({0.5f, 0}, {0, 80}, {600, 180}), sprites,
                        {.label = "CONTINUE",
                         .fontSize = 80,
                         .labelShadow = palette::Scaled(palette::kGreen, 0.55f),
                         .shining = true});
    // The callback holds a Ref instead of the popup's address and checks it when called, so a
    // popup that is gone by then is skipped. The coins wait for onOpened rather than starting
    // during the build.
    engine::Ref<WinPopup> counted = &popup;
    frame.opening->onOpened = [counted] {
        if (WinPopup* shown = counted.Get()) shown->ShowCoins();
    };
    return popup;
}

} // namespace content

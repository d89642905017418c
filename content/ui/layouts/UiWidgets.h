#pragma once
// Builders of the screens' widgets. Each makes a child object of `parent` placed by `rect` (canvas
// units, see engine/ui/RectTransform.h) and returns its main component. Only buttons and the
// backgrounds that must stop the pointer are ray-cast targets; every other picture and label lets
// the pointer through.

#include "content/ui/art/UiPalette.h"
#include "content/ui/art/UiSprites.h"
#include "engine/core/Object.h"
#include "engine/graphics/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/PushButton.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace content {

// Placements. Stretch: the parent's rectangle less an inset (left, bottom, right, top). Anchored: a
// rectangle of `size` whose pivot, the anchor point of itself, sits `position` from that anchor.
engine::RectTransformDef Stretch(glm::vec4 inset = glm::vec4(0.f));
engine::RectTransformDef Anchored(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
engine::RectTransformDef Centered(glm::vec2 position, glm::vec2 size); // from the parent's centre
// A rectangle of `size` whose middle sits `position` from the anchor point.
engine::RectTransformDef Around(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

engine::Object& MakeRect(engine::Object& parent, std::string name, const engine::RectTransformDef& rect);

struct ImageDef {
    engine::Sprite sprite{};
    engine::Color color{1, 1, 1, 1};
    engine::Image::Type type = engine::Image::Type::Simple;
    float pixelsPerUnit = 1; // Sliced: sprite pixels per canvas unit (2 halves the corners)
    bool preserveAspect = false;
    bool raycastTarget = false;
};
engine::Image& MakeImage(engine::Object& parent, std::string name, const engine::RectTransformDef& rect,
                         const ImageDef& def);

// A card of the panel picture; it stops the pointer, so that nothing behind it is pressed.
engine::Image& MakePanelBackground(engine::Object& parent, std::string name,
                                   const engine::RectTransformDef& rect, const UiSprites& sprites,
                                   engine::Color color = {1, 1, 1, 1});

struct LabelDef {
    std::string text{};
    float fontSize = 56;
    engine::Color color{1, 1, 1, 1};
    bool bold = true;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
    engine::TextOverflow overflow = engine::TextOverflow::Shrink;
    // A copy of the label drawn first, offset, in this colour (none while transparent). For labels
    // whose text never changes: the copy does not follow later changes.
    engine::Color shadow{0, 0, 0, 0};
    glm::vec2 shadowOffset{0.f, -6.f};
};
// DejaVu Sans (bold by default), shrinking to fit its rectangle.
engine::Text& MakeLabel(engine::Object& parent, std::string name, const engine::RectTransformDef& rect,
                        const LabelDef& def);

struct ButtonDef {
    enum class Shape { Rounded, Round };
    Shape shape = Shape::Rounded;
    engine::Color color = palette::kGreen;
    std::string label{}; // none: an icon-only button
    float fontSize = 64;
    engine::Color labelColor{1, 1, 1, 1};
    engine::Color labelShadow{0, 0, 0, 0}; // see LabelDef::shadow: only for a label that never changes
    engine::Sprite icon{};                 // none: a label-only button
    float iconSize = 0;                    // canvas units; 0: from the button's height
    bool iconAfterLabel = false;           // with a label: the icon on the right (an arrow), else on the left
    bool shining = false;                  // idle shine sweep
    bool bouncing = false;                 // idle bounce
};
// A PushButton: a transparent hit area on the object (so that the squash never shrinks it), the
// animated child with the tinted background, the icon and label and the optional shine streak, a
// disabled overlay above them, and a CanvasGroup for fading. Press, release and click animate.
Tandor::UI::PushButton& MakePushButton(engine::Object& parent, std::string name,
                                       const engine::RectTransformDef& rect, const UiSprites& sprites,
                                       const ButtonDef& def);

// A horizontal gauge: the frame, with the fill inset in it; returns the fill (Filled, from the left,
// fillAmount 0).
engine::Image& MakeGauge(engine::Object& parent, std::string name, const engine::RectTransformDef& rect,
                         const UiSprites& sprites);

// A ribbon of the banner picture tinted `color`, with `label` on its band; returns the label.
engine::Text& MakeBanner(engine::Object& parent, std::string name, const engine::RectTransformDef& rect,
                         const UiSprites& sprites, engine::Color color, const LabelDef& label);

// The coin balance: a white pill with the coin overlapping its left end; returns the label, centred
// in the pill (its bounce scales it about its middle).
engine::Text& MakeCoinCounter(engine::Object& parent, std::string name, const engine::RectTransformDef& rect,
                              const UiSprites& sprites);

// How wide and high a picture card shows its picture, in canvas units.
inline constexpr float kPictureCardUnits = 316.f;

// A framed card showing `texture` with the card's name as its caption (the before and after
// pictures); `top` places the card's top centre from its parent's top centre.
engine::RawImage& MakePictureCard(engine::Object& parent, const char* name, glm::vec2 top,
                                  const std::shared_ptr<engine::Texture2D>& texture,
                                  const UiSprites& sprites);

// A light pill with a coin at its left and the amount, a number at most ten digits wide, beside it.
engine::Text& MakeGoldAmount(engine::Object& parent, const engine::RectTransformDef& rect,
                             engine::Color color, const UiSprites& sprites);

} // namespace content

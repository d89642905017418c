/*
 * Assembles the screens' widgets as small trees of objects with layout, drawing and button
 * components. The placement helpers only compute a RectTransformDef; MakeRect turns one into a
 * child object, and MakeImage and MakeLabel put a drawing component on it. The larger builders
 * combine these, most of them scaling their inner sizes from the height of the given rectangle.
 * Siblings are created from back to front, so the order of calls inside a builder decides what
 * covers what.
 */
#include "content/ui/layouts/UiWidgets.h"

#include "content/ui/art/UiPalette.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace content {

namespace {

// The button picture's proportions (UiFrames.cpp): 160 pixels high, its face raised above a lip.
constexpr float kButtonPixels = 160;
// 12 / 160 = 0.075, so a button 180 units high has its icon and label raised by 13.5.
constexpr float kFaceLift = 12.f / kButtonPixels; // the face's centre above the rectangle's, per height
constexpr float kGaugePixels = 64;
constexpr float kGaugeInset = 8.f / kGaugePixels; // the track inside the rim, per height
constexpr float kBannerPixels = 128;
const engine::Color kDisabledVeil{0.30f, 0.36f, 0.40f, 0.6f};
const engine::Color kCounterPill{1.f, 1.f, 1.f, 0.92f};

// Holds only while both anchors share one y, as Anchored and Around give. A Stretch rectangle has
// a zero or negative sizeDelta.y, which would break the callers' scales, several of which divide
// by this height.
float HeightOf(const engine::RectTransformDef& rect) {
    return rect.sizeDelta.y; // the builders' buttons and gauges are fixed-size rectangles
}

// Puts the icon, then the label, on the face and stores them in the button; a part that def leaves
// out leaves its field unassigned here. An icon without a label is centred, otherwise it moves to
// one side and the label gives up room for it.
void AddContent(engine::Object& face, float height, const ButtonDef& def, Tandor::UI::PushButton& button) {
    const float lift = kFaceLift * height;
    const float iconSize = def.iconSize > 0 ? def.iconSize : 0.62f * height;
    if (def.icon) {
        engine::RectTransformDef place = Centered({0.f, lift}, glm::vec2(iconSize));
        if (!def.label.empty()) {
            const bool after = def.iconAfterLabel;
            // The pivot lies on the same side as the anchor, so 0.3 * height is the gap between
            // the face's edge and the icon's outer edge, whatever the icon's size. The offset is
            // negative on the right because x grows rightwards.
            place = Anchored({after ? 1.f : 0.f, 0.5f}, {after ? -0.3f * height : 0.3f * height, lift},
                             glm::vec2(iconSize));
            place.pivot = {after ? 1.f : 0.f, 0.5f};
        }
        button.m_icon = &MakeImage(face, "Icon", place, {.sprite = def.icon, .preserveAspect = true});
    }
    if (def.label.empty()) return;
    // Adding the lift to the bottom inset and taking it from the top one moves the label up
    // without changing its height: at height 180 the insets are 31.5 and 4.5, leaving 144 units
    // centred 13.5 above the middle.
    glm::vec4 inset(0.18f * height, 0.1f * height + lift, 0.18f * height, 0.1f * height - lift);
    // Only the icon's side widens: gap, icon and a small space. At height 180 with the default
    // icon that is 54 + 111.6 + 14.4 = 180, against 32.4 on the other side.
    if (def.icon) (def.iconAfterLabel ? inset.z : inset.x) = 0.3f * height + iconSize + 0.08f * height;
    button.m_text = &MakeLabel(face, "Label", Stretch(inset),
                               {.text = def.label,
                                .fontSize = def.fontSize,
                                .color = def.labelColor,
                                .shadow = def.labelShadow,
                                .shadowOffset = {0.f, -0.035f * height}});
}

void AddShine(engine::Object& face, float height, const UiSprites& sprites, Tandor::UI::PushButton& button) {
    // The streak sweeps inside the button's face; the mask keeps it off the shadow and the lip.
    const float k = height / kButtonPixels;
    // The insets are in picture pixels, ordered left, bottom, right, top. The 50 taken from the
    // streak's height below is this bottom plus top, 36 + 14, so the two must change together.
    engine::Object& mask = MakeRect(face, "ShineMask", Stretch(k * glm::vec4(22, 36, 22, 14)));
    mask.AddComponent<engine::RectMask>();
    const float streakHeight = height - k * 50;
    // At rest, where the button puts it back: just left of the face, its top on the face's top.
    const glm::vec2 size(0.55f * height, streakHeight);
    // Measured from the mask's top left corner. At height 180 the streak is 99 by 123.75 with its
    // middle at (-49.5, -61.875), so before the tilt its right edge just touches the mask's left
    // edge.
    const engine::RectTransformDef rest = Around({0.f, 1.f}, -size / 2.f, size);
    engine::Image& streak = MakeImage(mask, "Shine", rest, {.sprite = sprites.shine});
    streak.GetObject().GetTransform().SetLocalEulerAngles({0.f, 0.f, -18.f});
    button.m_shineImage = &streak;
}

} // namespace

// With the anchors on opposite corners, sizeDelta is what is added to the parent's size and the
// position is the shift of the middle. Insets of 10, 20, 30, 40 in a 200 by 100 parent give a
// shift of (-10, -10) and a size of 160 by 40.
engine::RectTransformDef Stretch(glm::vec4 inset) {
    return {.anchorMin = glm::vec2(0.f),
            .anchorMax = glm::vec2(1.f),
            .pivot = glm::vec2(0.5f),
            .anchoredPosition = {(inset.x - inset.z) / 2, (inset.y - inset.w) / 2},
            .sizeDelta = {-(inset.x + inset.z), -(inset.y + inset.w)}};
}

// Sharing one point between anchor and pivot keeps the rectangle against that edge: anchor (0.5,
// 1) with position (0, -120) puts its top centre 120 below the parent's top.
engine::RectTransformDef Anchored(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return {.anchorMin = anchor,
            .anchorMax = anchor,
            .pivot = anchor,
            .anchoredPosition = position,
            .sizeDelta = size};
}

engine::RectTransformDef Centered(glm::vec2 position, glm::vec2 size) {
    return Anchored(glm::vec2(0.5f), position, size);
}

// Replaces the pivot that Anchored copied from the anchor, so that changing the size or rotating
// keeps the middle in place.
engine::RectTransformDef Around(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    engine::RectTransformDef rect = Anchored(anchor, position, size);
    rect.pivot = glm::vec2(0.5f);
    return rect;
}

// The RectTransform goes on first, before a caller adds its own components; MakePushButton reads
// it back from the face with GetComponent.
engine::Object& MakeRect(engine::Object& parent, std::string name, const engine::RectTransformDef& rect) {
    engine::Object& object = parent.CreateChild(std::move(name));
    object.AddComponent<engine::RectTransform>(rect);
    return object;
}

// Each of these fields is written from def, so what a caller omits takes ImageDef's default rather
// than the component's own; that is how pictures end up not blocking the pointer.
engine::Image& MakeImage(engine::Object& parent, std::string name, const engine::RectTransformDef& rect,
                         const ImageDef& def) {
    auto& image = MakeRect(parent, std::move(name), rect).AddComponent<engine::Image>();
    image.sprite = def.sprite;
    image.color = def.color;
    image.type = def.type;
    image.pixelsPerUnitMultiplier = def.pixelsPerUnit;
    image.preserveAspect = def.preserveAspect;
    image.raycastTarget = def.raycastTarget;
    return image;
}

engine::Image& MakePanelBackground(engine::Object& parent, std::string name,
                                   const engine::RectTransformDef& rect, const UiSprites& sprites,
                                   engine::Color color) {
    // pixelsPerUnit stays at its default of 1, so the sliced corners keep one size however large
    // the card is.
    return MakeImage(parent, std::move(name), rect,
                     {.sprite = sprites.panel,
                      .color = color,
                      .type = engine::Image::Type::Sliced,
                      .raycastTarget = true});
}

engine::Text& MakeLabel(engine::Object& parent, std::string name, const engine::RectTransformDef& rect,
                        const LabelDef& def) {
    // Shared by the shadow and the label so that both wrap and shrink alike; they differ only in
    // colour and position. The minimum is half the requested size, so 56 shrinks no lower than 28.
    const auto setUp = [&def](engine::Text& label, engine::Color color) {
        label.text = def.text;
        label.fontSize = def.fontSize;
        label.minFontSize = def.fontSize * 0.5f;
        label.bold = def.bold;
        label.color = color;
        label.alignment = def.alignment;
        label.overflow = def.overflow;
        label.raycastTarget = false;
        return &label;
    };
    // Must run before the label is made: the shadow has to lie behind it, and name is still needed
    // here before it is moved from below.
    if (def.shadow.a > 0) {
        engine::RectTransformDef below = rect;
        below.anchoredPosition += def.shadowOffset;
        setUp(MakeRect(parent, name + "Shadow", below).AddComponent<engine::Text>(), def.shadow);
    }
    return *setUp(MakeRect(parent, std::move(name), rect).AddComponent<engine::Text>(), def.color);
}

Tandor::UI::PushButton& MakePushButton(engine::Object& parent, std::string name,
                                       const engine::RectTransformDef& rect, const UiSprites& sprites,
                                       const ButtonDef& def) {
    const float height = HeightOf(rect);
    engine::Object& root = MakeRect(parent, std::move(name), rect);
    root.AddComponent<engine::Graphic>(); // the hit area: draws nothing, keeps its size while squashed
    auto& fade = root.AddComponent<engine::CanvasGroup>();
    auto& button = root.AddComponent<Tandor::UI::PushButton>();
    // The engine's own state transition is switched off; the disabled look comes from the veil
    // image made below.
    button.transition = engine::Selectable::Transition::None;
    button.m_fadeGroup = &fade;
    button.m_bounceOnClick = true;
    button.m_isShining = def.shining;
    button.m_isBouncing = def.bouncing;

    // The animation gets this child's transform, and what the button shows hangs under it, so it
    // moves as one while the root stays still.
    engine::Object& face = MakeRect(root, "Animated", Stretch());
    button.m_animationTransform = face.GetComponent<engine::RectTransform>();
    const bool round = def.shape == ButtonDef::Shape::Round;
    // Dividing by the height scales the sliced corners with the button: 160 / 180 is about 0.89
    // sprite pixels per unit.
    const ImageDef background{.sprite = round ? sprites.roundButton : sprites.button,
                              .color = def.color,
                              .type = round ? engine::Image::Type::Simple : engine::Image::Type::Sliced,
                              .pixelsPerUnit = kButtonPixels / height};
    MakeImage(face, "Background", Stretch(), background);
    // The streak is made after the background and before the content, so it passes beneath the
    // icon and label. Without def.shining no streak exists and m_shineImage is not assigned here.
    if (def.shining) AddShine(face, height, sprites, button);
    AddContent(face, height, def, button);
    // Copying the background keeps the same sprite and slicing, so the veil matches the button's
    // outline exactly. It is created last in order to cover the content as well.
    ImageDef veil = background;
    veil.color = kDisabledVeil;
    button.m_disableImage = &MakeImage(face, "Disabled", Stretch(), veil);
    return button;
}

// The given name and rect belong to the frame, while the returned fill is its child; to move or
// hide the whole gauge, use the fill's parent.
engine::Image& MakeGauge(engine::Object& parent, std::string name, const engine::RectTransformDef& rect,
                         const UiSprites& sprites) {
    const float height = HeightOf(rect);
    engine::Image& frame = MakeImage(parent, std::move(name), rect,
                                     {.sprite = sprites.gaugeFrame,
                                      .type = engine::Image::Type::Sliced,
                                      .pixelsPerUnit = kGaugePixels / height});
    engine::Image& fill = MakeImage(frame.GetObject(), "Fill", Stretch(glm::vec4(kGaugeInset * height)),
                                    {.sprite = sprites.gaugeFill, .type = engine::Image::Type::Filled});
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.fillOrigin = engine::Image::FillOrigin::Left;
    fill.fillAmount = 0;
    return fill;
}

engine::Text& MakeBanner(engine::Object& parent, std::string name, const engine::RectTransformDef& rect,
                         const UiSprites& sprites, engine::Color color, const LabelDef& label) {
    // The banner picture is 128 pixels high: its band spans 40..112, its tails 80 pixels each side.
    const float k = HeightOf(rect) / kBannerPixels;
    engine::Image& ribbon = MakeImage(parent, std::move(name), rect,
                                      {.sprite = sprites.banner,
                                       .color = color,
                                       .type = engine::Image::Type::Sliced,
                                       .pixelsPerUnit = 1 / k});
    // The shadow offset is taken in banner picture pixels and scaled here: at height 160 k is 1.25
    // and the default -6 becomes -7.5. The font size is left in canvas units.
    LabelDef onBand = label;
    onBand.shadowOffset *= k;
    // The insets keep the text within the band: 4 pixels inside each tail, and from 44 to 110 of
    // the band's 40 to 112.
    return MakeLabel(ribbon.GetObject(), "Label", Stretch(k * glm::vec4(84, 44, 84, 18)), onBand);
}

engine::Text& MakeCoinCounter(engine::Object& parent, std::string name, const engine::RectTransformDef& rect,
                              const UiSprites& sprites) {
    const float height = HeightOf(rect);
    engine::Object& counter = MakeRect(parent, std::move(name), rect);
    // At height 100 the pill starts 30 units in and is 84 high, the same 0.84 that sets its
    // slicing. The coin is 110 wide from the left edge, and the label begins at 115 to clear it.
    MakeImage(counter, "Pill", Stretch(glm::vec4(0.3f * height, 0.08f * height, 0, 0.08f * height)),
              {.sprite = sprites.pill,
               .color = kCounterPill,
               .type = engine::Image::Type::Sliced,
               .pixelsPerUnit = 96 / (0.84f * height)});
    MakeImage(counter, "Coin", Anchored({0.f, 0.5f}, {0.f, 0.f}, glm::vec2(1.1f * height)),
              {.sprite = sprites.coin, .preserveAspect = true});
    return MakeLabel(counter, "Label",
                     Stretch(glm::vec4(1.15f * height, 0.12f * height, 0.2f * height, 0.12f * height)),
                     {.text = "0", .fontSize = 0.56f * height, .color = palette::kDeepTeal});
}

// The name is both the object's name and the visible caption. It must not be null, since a
// std::string is made from it.
engine::RawImage& MakePictureCard(engine::Object& parent, const char* name, glm::vec2 top,
                                  const std::shared_ptr<engine::Texture2D>& texture,
                                  const UiSprites& sprites) {
    engine::Object& card = MakeImage(parent, name, Anchored({0.5f, 1}, top, {380, 420}),
                                     {.sprite = sprites.panel,
                                      .color = palette::kCloud,
                                      .type = engine::Image::Type::Sliced,
                                      .pixelsPerUnit = 1.5f})
                               .GetObject();
    auto& picture = MakeRect(card, "Picture", Anchored({0.5f, 1}, {0, -24}, glm::vec2(kPictureCardUnits)))
                        .AddComponent<engine::RawImage>();
    picture.texture = texture;
    // Set by hand because a RawImage does not go through MakeImage and its defaults.
    picture.raycastTarget = false;
    MakeLabel(card, "Caption", Anchored({0.5f, 0}, {0, 20}, {320, 62}),
              {.text = name, .fontSize = 50, .color = palette::kDeepTeal});
    return picture;
}

// Unlike the coin counter, the inner sizes are fixed for a rectangle 130 units high: the coin
// covers 14 to 130 from the left and the amount starts at 140. Another height needs these numbers
// changed too.
engine::Text& MakeGoldAmount(engine::Object& parent, const engine::RectTransformDef& rect,
                             engine::Color color, const UiSprites& sprites) {
    engine::Object& gold = MakeImage(parent, "Gold", rect,
                                     {.sprite = sprites.pill,
                                      .color = palette::kCloud,
                                      .type = engine::Image::Type::Sliced,
                                      .pixelsPerUnit = 96.f / 130.f})
                               .GetObject();
    MakeImage(gold, "Coin", Anchored({0, 0.5f}, {14, 0}, {116, 116}), {.sprite = sprites.coin});
    return MakeLabel(gold, "Amount", Stretch({140, 10, 40, 10}),
                     {.text = "0", .fontSize = 86, .color = color});
}

} // namespace content

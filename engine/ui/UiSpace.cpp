/*
 * Builds the map from a UI object's rectangle to screen pixels and answers geometric questions
 * with it. UiSpaceOf finds the topmost Canvas, then a recursion climbs to it and multiplies in one
 * local matrix per object on the way back down. Hit tests go the other way, through the inverse of
 * the map's 2D part.
 */
#include "engine/ui/UiSpace.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

// Composes the spaces as the recursive calls return. With a null `root` the climb ends above the
// parentless object, at the plain screen. A non-null `root` must carry a Canvas, as the component
// is dereferenced unchecked.
UiSpace SpaceBelow(const Object& object, const Object* root, glm::vec2 screenPixels) {
    if (&object == root) return CanvasUiSpace(*object.GetComponent<Canvas>(), screenPixels);
    const UiSpace parent = object.Parent() ? SpaceBelow(*object.Parent(), root, screenPixels)
                                           : UiSpace{glm::mat4(1.f), screenPixels, 1.f};
    return ChildUiSpace(parent, object);
}

} // namespace

glm::vec2 UiSpace::ToScreen(glm::vec2 local) const {
    return glm::vec2(toScreen * glm::vec4(local, 0.f, 1.f));
}

std::array<glm::vec2, 4> UiSpace::ScreenCorners() const {
    return {ToScreen({0.f, 0.f}), ToScreen({size.x, 0.f}), ToScreen(size), ToScreen({0.f, size.y})};
}

Rect UiSpace::ScreenBounds() const {
    const auto corners = ScreenCorners();
    glm::vec2 low = corners[0];
    glm::vec2 high = corners[0];
    for (const glm::vec2& c : corners) {
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    return {low, high - low};
}

bool UiSpace::Contains(glm::vec2 pixel) const {
    const std::optional<glm::vec2> local = FromScreen(pixel);
    return local && Rect{{0.f, 0.f}, size}.Contains(*local); // squashed flat: covers nothing
}

std::optional<glm::vec2> UiSpace::FromScreen(glm::vec2 pixel) const {
    // Back through the 2D part of the map (an orthographic overlay drops z, so the map stays affine
    // even when rotated out of the screen's plane).
    const glm::mat2 linear{glm::vec2(toScreen[0]), glm::vec2(toScreen[1])};
    // A local scale of 0 on x or y ends up here; the inverse would divide by this determinant.
    if (glm::determinant(linear) == 0.f) return std::nullopt;
    return glm::inverse(linear) * (pixel - glm::vec2(toScreen[3]));
}

glm::vec2 ScreenSizeOf(World& world) {
    const Input& input = Input::Of(world);
    return {static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())};
}

UiSpace CanvasUiSpace(const Canvas& canvas, glm::vec2 screenPixels) {
    const float scale = canvas.ScaleFactorFor(screenPixels);
    // At a scale factor of 2, a screen of 1920 by 1080 pixels becomes a rectangle of 960 by 540
    // units.
    return {glm::scale(glm::mat4(1.f), glm::vec3(scale, scale, 1.f)), screenPixels / scale, scale};
}

UiSpace ChildUiSpace(const UiSpace& parent, const Object& child) {
    const RectTransform* placement = child.GetComponent<RectTransform>();
    const Rect rect = placement ? placement->RectIn(parent.size) : Rect{{0.f, 0.f}, parent.size};
    const glm::vec2 pivot = placement ? placement->pivot : glm::vec2(0.5f);
    const Transform& transform = child.GetTransform();
    const glm::vec2 pivotPoint = rect.position + pivot * rect.size;
    const glm::vec3 offset(pivotPoint + glm::vec2(transform.localPosition), 0.f);
    // The matrices act on a point in reverse order: the last shift brings the pivot to the origin,
    // then come scale, rotation and the move to the pivot's place in the parent. Without that
    // shift, scale and rotation would act around the bottom-left corner. For a 100 by 40 rectangle
    // with its pivot at 0.5 it is (-50, -20).
    glm::mat4 local = glm::translate(glm::mat4(1.f), offset);
    local = local * glm::mat4_cast(transform.localRotation);
    local = glm::scale(local, transform.localScale);
    local = glm::translate(local, glm::vec3(-pivot * rect.size, 0.f));
    return {parent.toScreen * local, rect.size, parent.scaleFactor};
}

UiSpace UiSpaceOf(const Object& object, glm::vec2 screenPixels) {
    const Object* root = nullptr;
    // Does not stop at the first Canvas, so the last one assigned is the topmost.
    for (const Object* o = &object; o; o = o->Parent())
        if (o->GetComponent<Canvas>()) root = o;
    return SpaceBelow(object, root, screenPixels);
}

} // namespace engine

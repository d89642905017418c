/*
 * Builds each tween from a getter and a setter for one field of a UI component, and passes both to
 * Tweens::To with the component as target. The lambdas hold its plain address and outlive the
 * call, so it must not move while the tween lives.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween DOFade(World& world, CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* g = &group;
    return Tweens::To<float>(
        world, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endAlpha, duration, g);
}

Tween DOFade(World& world, Graphic& graphic, float endAlpha, float duration) {
    Graphic* g = &graphic;
    // Only alpha is read and written, so the other channels may change while the fade runs.
    return Tweens::To<float>(
        world, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endAlpha, duration, g);
}

Tween DOColor(World& world, Graphic& graphic, Color end, float duration) {
    Graphic* g = &graphic;
    // Writes alpha too: with a fade on the same graphic, whichever tween is applied last in a
    // frame decides it.
    return Tweens::To<Color>(
        world, [g] { return g->color; }, [g](Color c) { g->color = c; }, end, duration, g);
}

Tween DOAnchorPos(World& world, RectTransform& rect, glm::vec2 end, float duration) {
    RectTransform* r = &rect;
    return Tweens::To<glm::vec2>(
        world, [r] { return r->anchoredPosition; }, [r](glm::vec2 p) { r->anchoredPosition = p; }, end,
        duration, r);
}

Tween DOAnchorPosX(World& world, RectTransform& rect, float endX, float duration) {
    RectTransform* r = &rect;
    // Touching x alone lets this run beside a y tween with another duration or ease; both have the
    // same target, so killing by it stops both.
    return Tweens::To<float>(
        world, [r] { return r->anchoredPosition.x; }, [r](float x) { r->anchoredPosition.x = x; }, endX,
        duration, r);
}

Tween DOAnchorPosY(World& world, RectTransform& rect, float endY, float duration) {
    RectTransform* r = &rect;
    return Tweens::To<float>(
        world, [r] { return r->anchoredPosition.y; }, [r](float y) { r->anchoredPosition.y = y; }, endY,
        duration, r);
}

} // namespace engine

#pragma once
// Tweens of UI components. The component is each tween's target: Tweens::Kill(world, &component)
// stops them, and they stop silently when it is destroyed. Start values are read at the first play.

#include "engine/graphics/Color.h"
#include "engine/tween/Tween.h"

#include <glm/vec2.hpp>

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class World;

Tween DOFade(World& world, CanvasGroup& group, float endAlpha, float duration); // the group's alpha
Tween DOFade(World& world, Graphic& graphic, float endAlpha, float duration);   // the alpha of its colour
Tween DOColor(World& world, Graphic& graphic, Color end, float duration);       // its colour, alpha too
Tween DOAnchorPos(World& world, RectTransform& rect, glm::vec2 end, float duration); // anchoredPosition
Tween DOAnchorPosX(World& world, RectTransform& rect, float endX, float duration);   // y untouched
Tween DOAnchorPosY(World& world, RectTransform& rect, float endY, float duration);   // x untouched

} // namespace engine

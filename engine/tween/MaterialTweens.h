#pragma once
// Tweens of material properties. The material is each tween's target: Tweens::Kill(world, &material)
// stops them, and they stop silently when the material is destroyed.

#include "engine/graphics/Color.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine {

class Material;
class World;

Tween DOColor(World& world, Material& material, Color end, float duration); // the main colour, "_Color"
Tween DOFloat(World& world, Material& material, float end, const std::string& property, float duration);

} // namespace engine

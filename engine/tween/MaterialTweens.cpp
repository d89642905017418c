/*
 * Wraps a material property in a getter and a setter that hold the material by reference, with its
 * address as the tween's target.
 */
#include "engine/tween/MaterialTweens.h"

#include "engine/graphics/Material.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween DOColor(World& world, Material& material, Color end, float duration) {
    return Tweens::To<Color>(
        world, [&material] { return material.color(); }, [&material](Color c) { material.color(c); }, end,
        duration, &material);
}

Tween DOFloat(World& world, Material& material, float end, const std::string& property, float duration) {
    // The name is captured by value, since the caller's string may be gone when the tween plays.
    return Tweens::To<float>(
        world, [&material, property] { return material.GetFloat(property); },
        [&material, property](float value) { material.SetFloat(property, value); }, end, duration, &material);
}

} // namespace engine

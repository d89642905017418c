/*
 * Forwards kills to the world's tween manager without creating one, returning 0 where there is
 * none.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/World.h"

namespace engine::Tweens {

int Kill(World& world, const void* target, bool complete) {
    auto* manager = world.GetSubsystem<TweenManager>();
    return manager ? manager->Kill(target, complete) : 0;
}

int Complete(World& world, const void* target) {
    return Kill(world, target, true);
}

} // namespace engine::Tweens

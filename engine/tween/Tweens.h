#pragma once
// Starting and killing tweens in a world.

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/ValueTween.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class World;

namespace Tweens {

// Animates a value (float, glm::vec2, glm::vec3, glm::quat, Color) from what `getter` reads at the
// first play to `end` over `duration` seconds, writing through `setter`. `target` names the animated
// thing for Kill; a Trackable target stops the tween silently once destroyed. Eased OutQuad unless
// set otherwise. Dead (and logged) without both functions.
template <class T>
Tween To(World& world, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T end, float duration, TweenTarget target) {
    if (!getter || !setter) {
        Log::Error("Tweens::To: a tween needs both a getter and a setter");
        return {};
    }
    return TweenManager::Of(world).Add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter),
                                                                       end, duration, std::move(target)));
}

// Kills every tween of `target`; `complete`: each first jumps to its end state and calls OnComplete.
// Returns how many were killed.
// Only tweens and sequences run by the world itself are reached, not those inside a sequence.
int Kill(World& world, const void* target, bool complete = false);
int Complete(World& world, const void* target); // Kill with complete

} // namespace Tweens
} // namespace engine

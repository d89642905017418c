/*
 * Holds a shared reference to the tween's core, taken while its handle is live, and passes it to
 * the world's TweenManager to play again.
 */
#include "engine/tween/KeptTween.h"

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

KeptTween::KeptTween(const Tween& tween) : m_core(tween.Live()) {}

const void* KeptTween::TargetKey() const {
    return m_core ? m_core->TargetKey() : nullptr;
}

Tween KeptTween::Restart(World& world) {
    return TweenManager::Of(world).Restart(m_core);
}

} // namespace engine

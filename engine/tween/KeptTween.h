#pragma once
// Keeps one tween for playing again: it outlives its end and kills (by handle or by target), and
// Restart plays it once more from its start with nothing allocated, for an effect that stops and
// starts over and over (a blink that resumes whenever the pointer leaves).
//     KeptTween blink(DOFloat(world, material, 1, "_Glow", 0.5f).SetLoops(-1, LoopType::Yoyo));
//     blink.Restart(world);

#include "engine/tween/Tween.h"

#include <memory>

namespace engine {

class TweenCore;
class World;

class KeptTween {
public:
    KeptTween() = default;
    explicit KeptTween(const Tween& tween); // keeps none when the handle is dead
    // A copy keeps none: a copied component starts a tween of its own.
    KeptTween(const KeptTween&) {}
    KeptTween& operator=(const KeptTween&) = delete;
    KeptTween(KeptTween&&) noexcept = default;
    KeptTween& operator=(KeptTween&&) noexcept = default;

    const void* TargetKey() const; // the kept tween's target key; none when none is kept
    // Plays the kept tween again from its start in `world`, the world that ran it: the start state
    // read anew, its delay and loops counted afresh. Dead when none is kept, its target is gone or it
    // is a sequence.
    Tween Restart(World& world);

private:
    std::shared_ptr<TweenCore> m_core;
};

} // namespace engine

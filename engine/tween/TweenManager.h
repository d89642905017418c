#pragma once
// Runs a world's tweens: advances each once per frame, after the components' per-frame steps, by the
// scaled frame time (or the unscaled one when the tween asks). A tween added before the pass moves in
// the same frame; one added during the pass (from a setter or a callback) waits for the next frame.
// Kills during the pass only mark tweens; they are dropped after it. A tween taken into a sequence
// leaves the manager: the sequence drives it.

#include "engine/core/Subsystem.h"
#include "engine/tween/Tween.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class TweenCore;

class TweenManager : public Subsystem {
public:
    TweenManager() : Subsystem(SubsystemRank::Tweens) {}
    static TweenManager& Of(World& world); // created on first use

    Tween Add(std::shared_ptr<TweenCore> tween);
    // Plays a tween it ran again from its start (see TweenCore::Rewind), running it once more when
    // it had dropped it; dead when the tween cannot play again. Allocates nothing once the list
    // has held as many tweens.
    Tween Restart(const std::shared_ptr<TweenCore>& tween);
    // Kills every active tween of `target` (none for a null target) that it runs; returns how many.
    int Kill(const void* target, bool complete);
    std::size_t ActiveCount() const; // the tweens it runs, sequences counting as one

    void OnUpdate(World& world) override;

private:
    std::vector<std::shared_ptr<TweenCore>> m_tweens;
};

} // namespace engine

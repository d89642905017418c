#pragma once
// Advances every enabled animator once per frame, after the components' per-frame steps.

#include "engine/core/Subsystem.h"

#include <vector>

namespace engine {

class Animator;

class AnimationSystem : public Subsystem {
public:
    AnimationSystem() : Subsystem(SubsystemRank::Animation) {}
    static AnimationSystem& Of(World& world); // created on first use

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void OnUpdate(World& world) override;

private:
    std::vector<Animator*> m_animators;
};

} // namespace engine

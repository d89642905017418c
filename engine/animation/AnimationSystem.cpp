#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

AnimationSystem& AnimationSystem::Of(World& world) {
    if (auto* existing = world.GetSubsystem<AnimationSystem>()) return *existing;
    return world.AddSubsystem(std::make_unique<AnimationSystem>());
}

void AnimationSystem::Add(Animator& animator) {
    m_animators.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    std::replace(m_animators.begin(), m_animators.end(), &animator, static_cast<Animator*>(nullptr));
}

void AnimationSystem::OnUpdate(World& world) {
    const float dt = world.GetTime().deltaTime;
    // An event may enable or disable animators: new ones wait for the next frame, removed ones are skipped.
    const std::size_t count = m_animators.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Animator* animator = m_animators[i]) animator->Advance(dt);
    std::erase(m_animators, nullptr);
}

} // namespace engine

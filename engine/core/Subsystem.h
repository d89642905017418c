#pragma once
// An engine module that takes part in the frame (input, tweens, animation, rendering, ...).
// The world calls each phase for every subsystem in the order of their ranks (SubsystemRank.h).

#include "engine/core/SubsystemRank.h"

namespace engine {

class World;

class Subsystem {
public:
    explicit Subsystem(SubsystemRank rank) : m_rank(rank) {}
    virtual ~Subsystem() = default;
    SubsystemRank Rank() const { return m_rank; }

    virtual void OnPhysicsStep(World&) {} // after the components' physics steps
    virtual void OnInput(World&) {}       // before the per-frame steps
    virtual void OnUpdate(World&) {}      // after the components' per-frame steps
    virtual void OnLateUpdate(World&) {}  // after the components' late steps
    virtual void OnRender(World&) {}

private:
    SubsystemRank m_rank;
};

} // namespace engine

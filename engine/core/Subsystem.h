#pragma once
// An engine module that takes part in the frame (input, tweens, animation, rendering, ...).
// The world calls each phase for every subsystem in the order they were added.

namespace engine {

class World;

class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void OnPhysicsStep(World&) {} // after the components' physics steps
    virtual void OnInput(World&) {}       // before the per-frame steps
    virtual void OnUpdate(World&) {}      // after the components' per-frame steps
    virtual void OnLateUpdate(World&) {}  // after the components' late steps
    virtual void OnRender(World&) {}
};

} // namespace engine

#pragma once
// A behaviour attached to an object. The world calls the hooks below; their meaning is exact:
//   OnCreate            once, when the object first becomes active in the hierarchy (at once if it is)
//   OnEnable            each time it becomes enabled while its object is active (first: right after OnCreate)
//   OnDisable           the reverse: it is disabled, or its object hidden or destroyed
//   OnStart             once, before the first OnUpdate, after every OnCreate of the same scene load
//   OnFixedUpdate       each physics step
//   OnUpdate            each frame
//   OnLateUpdate        each frame, after the frame's sequences
//   OnDestroy           once, for a component whose OnCreate ran
//   OnApplicationPause  the application goes to the background (true) or comes back (false)
//   OnApplicationQuit   the application quits
// The last two reach active, enabled components only.
// Component's own OnFixedUpdate, OnUpdate and OnLateUpdate tell the world that the component has no
// such step, and it is skipped from then on: an override never calls them.

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>

namespace engine {

class CloneMap;
class Object;
class Transform;
class World;
struct Time;

class Component : public Trackable {
public:
    Component() = default;
    ~Component() override = default;
    Component& operator=(const Component&) = delete;

    // A copy for World::Instantiate; none when the component cannot be cloned (see Cloneable.h).
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // After a clone: point references into the cloned hierarchy at the new copies.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

    Object& GetObject() const { return *m_object; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const Time& GetTime() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_live; } // enabled and its object active in the hierarchy

    CoroutineId StartCoroutine(Coroutine coroutine); // refused (warning) while the object is hidden
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

protected:
    // Copies the settings (the enabled flag), never the life: a copy starts uncreated.
    Component(const Component& other) : Trackable(other), m_enabled(other.m_enabled) {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class World;

    // The frame passes of the world, as bits of what a component lacks (see World::Dispatched).
    enum Step : std::uint8_t { kStart = 1, kFixedUpdate = 2, kUpdate = 4, kLateUpdate = 8 };
    void HasNo(Step step);

    Object* m_object = nullptr;
    bool m_enabled = true;
    bool m_created = false;   // OnCreate ran
    bool m_live = false;      // between OnEnable and OnDisable
    bool m_started = false;   // OnStart ran
    bool m_destroyed = false; // OnDestroy ran or destruction is under way
    bool m_destroyQueued = false;
    std::size_t m_slot = 0; // index in the world's dispatch list
};

} // namespace engine

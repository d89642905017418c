/*
 * Runs the frame and the life cycle of components. RunFrame goes through physics steps, input,
 * starts, updates, coroutines, late updates and rendering, then carries out queued destructions
 * and finally a requested scene change. Components enter the dispatch list in Create and are
 * called from it only while live; destruction leaves a null entry that FlushDestructions later
 * removes. Hooks may create, hide, move or destroy things during a walk, so walks go by index or
 * over weak references and check the state again as they go.
 */
#include "engine/core/World.h"

#include "engine/core/Cloneable.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include <algorithm>

namespace engine {

World::World(Platform& platform)
    : m_platform(platform), m_prefabScene(std::make_unique<Scene>(*this, "Prefabs", true)),
      m_persistentScene(std::make_unique<Scene>(*this, "DontDestroyOnLoad")),
      m_activeScene(std::make_unique<Scene>(*this, "Untitled")) {}

World::~World() {
    UnloadScene(*m_activeScene);
    UnloadScene(*m_persistentScene);
    UnloadScene(*m_prefabScene);
    m_coroutines.StopAll();
}

template <class F>
void World::ForEachLive(F&& step) {
    const std::size_t count = m_dispatch.size(); // components created during the pass wait for the next
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_dispatch[i].component;
        if (c && c->m_live) step(*c);
    }
}

template <class F>
void World::ForEachTaking(std::uint8_t step, F&& call) {
    const std::size_t count = m_dispatch.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A set bit takes the entry out of this step without reading the component.
        if (m_dispatch[i].lacks & step) continue;
        Component* c = m_dispatch[i].component;
        if (c && c->m_live) call(*c);
    }
}

void World::InsertSubsystem(std::unique_ptr<Subsystem> subsystem) {
    // A subsystem of equal rank goes after those already there.
    const auto at = std::upper_bound(m_subsystems.begin(), m_subsystems.end(), subsystem->Rank(),
                                     [](SubsystemRank rank, const auto& s) { return rank < s->Rank(); });
    const auto index = static_cast<std::size_t>(at - m_subsystems.begin());
    m_subsystems.insert(at, std::move(subsystem));
    // With index 2 running, an insertion at 1 or 2 moves it to 3. The newcomer then misses this
    // phase; one inserted further down the list still gets its turn.
    if (m_runningSubsystem && index <= *m_runningSubsystem) ++*m_runningSubsystem; // still the one running
}

// The hooks the step runs may change the list of children: the walk goes over a copy, kept on a
// stack whose room every walk reuses, so that showing and hiding objects allocates nothing.
template <class F>
void World::ForEachChildAsItWas(Object& object, F&& step) {
    const std::size_t from = m_walkedChildren.size();
    for (const auto& child : object.m_children)
        m_walkedChildren.emplace_back(child.get());
    const std::size_t to = m_walkedChildren.size();
    for (std::size_t i = from; i < to; ++i) // by index: nested walks grow the stack
        if (Object* child = m_walkedChildren[i].Get()) step(*child);
    m_walkedChildren.resize(from);
}

// By index: a subsystem created during a phase (the first collider, the first tween) finds its
// place without invalidating the walk.
void World::RunSubsystems(void (Subsystem::*phase)(World&)) {
    for (m_runningSubsystem = 0; *m_runningSubsystem < m_subsystems.size(); ++*m_runningSubsystem)
        (m_subsystems[*m_runningSubsystem].get()->*phase)(*this);
    m_runningSubsystem.reset();
}

void World::RunFrame(float unscaledDelta, double realTime) {
    Time& t = m_time;
    ++t.frameCount;
    t.realtimeSinceStartup = realTime;
    // A negative delta counts as 0 and a stall is cut, which also limits how many physics steps
    // follow.
    t.unscaledDeltaTime = std::clamp(unscaledDelta, 0.f, t.maximumDeltaTime);
    const float scaled = t.unscaledDeltaTime * t.timeScale;
    const double target = t.time + scaled;

    t.inFixedStep = true;
    t.deltaTime = t.fixedDeltaTime;
    // Runs the steps that fit and carries the rest over. From 0 with a step of 0.02, a target of
    // 0.05 gives steps ending at 0.02 and 0.04, and 0.01 is left for the next frame. The small
    // tolerance keeps rounding from delaying a step that falls due exactly at the target.
    while (t.fixedDeltaTime > 0 && t.fixedTime + t.fixedDeltaTime <= target + 1e-7) {
        t.fixedTime += t.fixedDeltaTime;
        ForEachTaking(Component::kFixedUpdate, [](Component& c) {
            // Starts run later in the frame, so a new component gets no physics step before its
            // OnStart.
            if (c.m_started) c.OnFixedUpdate();
        });
        RunSubsystems(&Subsystem::OnPhysicsStep);
    }
    t.inFixedStep = false;
    t.deltaTime = scaled;
    t.time = target;
    t.unscaledTime += t.unscaledDeltaTime;
    // Moves a fifth of the way to the new value: from 0.02, a frame of 0.03 gives 0.022.
    t.smoothDeltaTime = t.frameCount == 1 ? scaled : t.smoothDeltaTime + (scaled - t.smoothDeltaTime) * 0.2f;

    RunSubsystems(&Subsystem::OnInput);
    // The later passes check m_started, so a component created during this pass waits for the next
    // frame's starts and updates.
    ForEachTaking(Component::kStart, [this](Component& c) {
        c.m_started = true;
        m_dispatch[c.m_slot].lacks |= Component::kStart; // before OnStart, which may grow the list
        c.OnStart();
    });
    ForEachTaking(Component::kUpdate, [](Component& c) {
        if (c.m_started) c.OnUpdate();
    });
    RunSubsystems(&Subsystem::OnUpdate);
    m_coroutines.ResumeTimed();
    ForEachTaking(Component::kLateUpdate, [](Component& c) {
        if (c.m_started) c.OnLateUpdate();
    });
    RunSubsystems(&Subsystem::OnLateUpdate);
    RunSubsystems(&Subsystem::OnRender);
    m_coroutines.ResumeEndOfFrame();
    FlushDestructions();

    // The name is cleared before the load, so a LoadScene call made by the new scene's hooks stays
    // pending for the next frame. The exchanged string lives until the call returns, which keeps
    // the view valid.
    if (!m_pendingScene.empty()) LoadSceneNow(std::exchange(m_pendingScene, {}));
}

void World::RegisterScene(std::string name, SceneBuilder build) {
    m_sceneBuilders.emplace_back(std::move(name), std::move(build));
}

bool World::LoadScene(std::string_view name) {
    const bool known = std::any_of(m_sceneBuilders.begin(), m_sceneBuilders.end(),
                                   [&](const auto& entry) { return entry.first == name; });
    if (!known) {
        Log::Error("cannot load the unknown scene \"" + std::string(name) + "\"");
        return false;
    }
    // Only noted here; RunFrame loads at the end of the frame, and a later call before then
    // replaces the name.
    m_pendingScene = name;
    return true;
}

bool World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        Log::Error("cannot load the scene of build index " + std::to_string(buildIndex));
        return false;
    }
    return LoadScene(m_sceneBuilders[static_cast<std::size_t>(buildIndex)].first);
}

bool World::LoadSceneNow(std::string_view name) {
    const auto entry = std::find_if(m_sceneBuilders.begin(), m_sceneBuilders.end(),
                                    [&](const auto& e) { return e.first == name; });
    if (entry == m_sceneBuilders.end()) {
        Log::Error("cannot load the unknown scene \"" + std::string(name) + "\"");
        return false;
    }
    UnloadScene(*m_activeScene);
    m_activeScene = std::make_unique<Scene>(*this, entry->first);
    // A counter, not a flag: the builder may call Instantiate, which raises and lowers it too.
    ++m_buildDepth;
    entry->second(*m_activeScene);
    --m_buildDepth;
    // Every object of the load exists before the first creation hook runs.
    std::vector<Ref<Object>> roots;
    for (const auto& root : m_activeScene->m_roots)
        roots.emplace_back(root.get());
    // A hook may destroy or hide a root that has not had its turn, hence the weak references and
    // the fresh check.
    for (const auto& root : roots)
        if (root && root->ActiveInHierarchy()) Activate(*root);
    sceneLoaded(entry->first);
    return true;
}

void World::DontDestroyOnLoad(Object& object) {
    Object* root = &object;
    while (root->m_parent)
        root = root->m_parent;
    if (root->m_scene == m_persistentScene.get()) return;
    std::unique_ptr<Object> moved = root->DetachFromOwner();
    // The whole tree moves with its root, and the children find their scene through it, so this
    // one pointer is enough.
    moved->m_scene = m_persistentScene.get();
    m_persistentScene->m_roots.push_back(std::move(moved));
}

Object& World::Instantiate(const Object& original, Object* parent) {
    ++m_buildDepth;
    CloneMap map;
    Object& copy = CloneTree(original, parent, *m_activeScene, map);
    // Waits until the whole tree is cloned, since a reference may point to a part cloned later,
    // and comes before activation, so that no creation hook runs on a half-linked copy.
    RemapTree(copy, map);
    --m_buildDepth;
    if (copy.ActiveInHierarchy()) Activate(copy);
    return copy;
}

Object& World::InstantiatePrefab(const Object& original) {
    CloneMap map;
    Object& copy = CloneTree(original, nullptr, *m_prefabScene, map); // inert: nothing is created
    RemapTree(copy, map);
    return copy;
}

void World::RemapTree(Object& copy, const CloneMap& map) {
    std::vector<Object*> pending{&copy};
    while (!pending.empty()) {
        Object* o = pending.back();
        pending.pop_back();
        for (const auto& c : o->m_components)
            c->RemapReferences(map);
        for (const auto& child : o->m_children)
            pending.push_back(child.get());
    }
}

Object& World::CloneTree(const Object& original, Object* parent, Scene& scene, CloneMap& map) {
    Object& copy = parent ? parent->CreateChild(original.m_name) : scene.CreateObject(original.m_name);
    map.Add(&original, &copy);
    copy.m_tag = original.m_tag;
    copy.m_active = original.m_active;
    copy.m_transform.localPosition = original.m_transform.localPosition;
    copy.m_transform.localRotation = original.m_transform.localRotation;
    copy.m_transform.localScale = original.m_transform.localScale;
    for (const auto& component : original.m_components) {
        if (component->m_destroyed) continue;
        std::unique_ptr<Component> cloned = component->Clone();
        if (!cloned) {
            Log::Warning("\"" + original.m_name +
                         "\" holds a component that cannot be cloned; the copy goes without it");
            continue;
        }
        map.Add(component.get(), cloned.get());
        copy.Attach(std::move(cloned));
    }
    for (const auto& child : original.m_children)
        CloneTree(*child, &copy, scene, map);
    return copy;
}

void World::UnloadScene(Scene& scene) {
    // DestroyImmediate erases from m_roots, and a hook may destroy other roots, so the walk uses
    // its own list.
    std::vector<Ref<Object>> roots;
    for (const auto& root : scene.m_roots)
        roots.emplace_back(root.get());
    for (const auto& root : roots)
        if (root) DestroyImmediate(*root);
}

void World::Destroy(Object& object) {
    if (object.m_destroyed || object.m_destroyQueued) return;
    // The flag stops a second queueing. m_destroyed stays false until the flush, so an active
    // object remains active and its live components keep getting their steps this frame.
    object.m_destroyQueued = true;
    m_objectsToDestroy.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (component.m_destroyed || component.m_destroyQueued) return;
    component.m_destroyQueued = true;
    m_componentsToDestroy.emplace_back(&component);
}

void World::DestroyImmediate(Object& object) {
    if (object.m_destroyed) return;
    if (object.ActiveInHierarchy()) Deactivate(object);
    RunDestroyHooks(object);
    // Freed on return, when the owner's list no longer holds it.
    const std::unique_ptr<Object> released = object.DetachFromOwner();
}

void World::DestroyImmediate(Component& component) {
    if (component.m_destroyed) return;
    Disable(component);
    RunDestroyHooks(component);
    auto& list = component.m_object->m_components;
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) list.erase(it);
}

void World::FlushDestructions() {
    // Destruction hooks may queue more destructions; they are carried out in the same flush.
    while (!m_objectsToDestroy.empty() || !m_componentsToDestroy.empty()) {
        // Swapped out first, because hooks may add to the queue while it is walked.
        auto components = std::exchange(m_componentsToDestroy, {});
        for (const auto& c : components)
            if (c) DestroyImmediate(*c);
        auto objects = std::exchange(m_objectsToDestroy, {});
        for (const auto& o : objects)
            if (o) DestroyImmediate(*o);
    }
    if (!m_dispatchHoles) return;
    // Slots follow their components: with entries A, null, C, the component C moves from slot 2 to
    // 1.
    std::erase_if(m_dispatch, [](const Dispatched& d) { return d.component == nullptr; });
    for (std::size_t i = 0; i < m_dispatch.size(); ++i)
        m_dispatch[i].component->m_slot = i;
    m_dispatchHoles = false;
}

void World::Activate(Object& object) {
    // By index, since OnCreate and OnEnable may attach components. Those are already created by
    // Attach, and the checks below then leave them alone.
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        if (!object.ActiveInHierarchy()) return; // a hook hid it again
        Component& c = *object.m_components[i];
        if (c.m_destroyed) continue;
        // Happens once in a component's life; showing the object again only enables.
        if (!c.m_created) Create(c);
        if (c.m_enabled && !c.m_destroyed && object.ActiveInHierarchy()) Enable(c);
    }
    ForEachChildAsItWas(object, [&](Object& child) {
        // A child that a hook moved elsewhere is skipped, as SetParent has dealt with its state.
        if (child.m_parent == &object && child.m_active && object.ActiveInHierarchy()) Activate(child);
    });
}

void World::Deactivate(Object& object) {
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        Component& c = *object.m_components[i];
        Disable(c);
        // Done even if the component was not live, as Disable returns early then.
        if (c.m_created) m_coroutines.StopAllOf(&c);
    }
    ForEachChildAsItWas(object, [&](Object& child) {
        if (child.m_parent == &object && child.m_active) Deactivate(child);
    });
}

void World::Create(Component& component) {
    // Flag and slot are set before OnCreate, which may create more components and so append to the
    // list.
    component.m_created = true;
    component.m_slot = m_dispatch.size();
    m_dispatch.push_back({&component});
    component.OnCreate();
}

void World::Enable(Component& component) {
    if (component.m_live) return;
    // Set before the hook, so that a nested call finds nothing left to do.
    component.m_live = true;
    component.OnEnable();
}

void World::Disable(Component& component) {
    if (!component.m_live) return;
    component.m_live = false;
    component.OnDisable();
}

void World::RunDestroyHooks(Object& object) {
    // Marked first: from here ActiveInHierarchy is false for the whole subtree, so hooks cannot
    // activate what stays in it.
    object.m_destroyed = true;
    for (std::size_t i = 0; i < object.m_components.size(); ++i)
        RunDestroyHooks(*object.m_components[i]);
    ForEachChildAsItWas(object, [&](Object& child) { RunDestroyHooks(child); });
}

void World::RunDestroyHooks(Component& component) {
    if (component.m_destroyed) return;
    component.m_destroyed = true;
    m_coroutines.StopAllOf(&component);
    // Without Create there is no slot to clear and OnCreate never ran, so OnDestroy is skipped.
    if (!component.m_created) return;
    component.OnDestroy();
    // Again, for coroutines that OnDestroy started.
    m_coroutines.StopAllOf(&component);
    // Cleared, not erased, so other slots and a walk in progress keep their indices.
    m_dispatch[component.m_slot].component = nullptr;
    m_dispatchHoles = true;
}

void World::SetApplicationPaused(bool paused) {
    m_paused = paused;
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
    // The preference store persists by itself when the application leaves the foreground.
    if (paused) m_platform.Preferences().Save();
}

void World::Quit() {
    // Quit hooks come before the scenes are emptied; prefabs stay until the world is destroyed.
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
    UnloadScene(*m_activeScene);
    UnloadScene(*m_persistentScene);
    FlushDestructions();
    // Last, so that preferences changed by quit and destroy hooks are saved too.
    m_platform.Preferences().Save();
}

std::size_t World::LiveComponentCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_dispatch.begin(), m_dispatch.end(),
                      [](const Dispatched& d) { return d.component && d.component->m_live; }));
}

} // namespace engine

#pragma once
// The world runs the frame loop over the loaded scenes. Frame order:
//   physics steps (as many as the fixed step fits into the elapsed scaled time); input;
//   OnStart of new components, then OnUpdate; sequences waiting for a frame or for seconds;
//   OnLateUpdate; rendering; sequences waiting for the end of the frame; queued destructions;
//   a requested scene load.
// Creations, activations and destructions requested during a step never disturb the step: new
// components join the dispatch at the next phase, destruction waits for the end of the frame.

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"
#include "engine/core/detail/CoroutineScheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Platform;

class World {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit World(Platform& platform);
    ~World(); // destroys every object with its callbacks
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Platform& GetPlatform() const { return m_platform; }
    Time& GetTime() { return m_time; }
    const Time& GetTime() const { return m_time; }
    CoroutineScheduler& Coroutines() { return m_coroutines; }

    // Runs one frame of `unscaledDelta` seconds; `realTime` is the real time since start.
    void RunFrame(float unscaledDelta, double realTime);

    // Scenes, registered in build order (index 0 first) with the code that builds them.
    void RegisterScene(std::string name, SceneBuilder build);
    int SceneCount() const { return static_cast<int>(m_sceneBuilders.size()); }
    bool LoadScene(std::string_view name); // replaces the active scene at the end of this frame
    bool LoadScene(int buildIndex);
    bool LoadSceneNow(std::string_view name); // at once (start-up, tests)
    Scene& ActiveScene() const { return *m_activeScene; }
    Scene& PersistentScene() const { return *m_persistentScene; } // survives scene loads
    void DontDestroyOnLoad(Object& object);                       // moves its root into the persistent scene
    Event<const std::string&> sceneLoaded;

    Object& CreateObject(std::string name) { return m_activeScene->CreateObject(std::move(name)); }

    // Prefabs: template objects kept outside every scene. They are never created, enabled or
    // updated, but their components can be read. Instantiate copies one (or any object) with its
    // children and cloneable components under `parent` (a root of the active scene when none);
    // the copy's creation hooks run at once when it is active in the hierarchy.
    Object& CreatePrefab(std::string name) { return m_prefabScene->CreateObject(std::move(name)); }
    Object& Instantiate(const Object& original, Object* parent = nullptr);
    // A new prefab: a copy of `original` like Instantiate's, kept in the prefab store, so content can
    // derive a template from another one (the original stays untouched).
    Object& InstantiatePrefab(const Object& original);
    void Destroy(Object& object); // at the end of the frame
    void Destroy(Component& component);
    void DestroyImmediate(Object& object); // at once
    void DestroyImmediate(Component& component);

    // Application lifecycle, forwarded to active, enabled components.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return m_paused; }
    void Quit(); // the quit hooks, then every object is destroyed

    // Places a subsystem by its rank, after those of the same rank. One added during a phase takes
    // part in it when it ranks after the subsystem running, else from the next frame.
    template <class T>
    T& AddSubsystem(std::unique_ptr<T> subsystem) {
        T& added = *subsystem;
        InsertSubsystem(std::move(subsystem));
        return added;
    }
    template <class T>
    T* GetSubsystem() const {
        for (const auto& s : m_subsystems)
            if (auto* found = dynamic_cast<T*>(s.get())) return found;
        return nullptr;
    }

    std::size_t LiveComponentCount() const; // introspection
    std::size_t SubsystemCount() const { return m_subsystems.size(); }
    const Subsystem& SubsystemAt(std::size_t index) const { return *m_subsystems[index]; } // by rank

private:
    friend class Object;
    friend class Component;
    friend class Scene;

    bool CreationSuspended() const { return m_buildDepth > 0; }
    void Activate(Object& object);   // it became active in the hierarchy
    void Deactivate(Object& object); // it stopped being active in the hierarchy
    void Create(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void RunDestroyHooks(Object& object);
    void RunDestroyHooks(Component& component);
    void FlushDestructions();
    void UnloadScene(Scene& scene);
    // Copies `original` under `parent`, or as a new root of `scene` when there is none.
    Object& CloneTree(const Object& original, Object* parent, Scene& scene, class CloneMap& map);
    static void RemapTree(Object& copy, const class CloneMap& map);
    template <class F>
    void ForEachLive(F&& step);
    // ForEachLive, leaving out the components that lack `step`.
    template <class F>
    void ForEachTaking(std::uint8_t step, F&& call);
    template <class F>
    void ForEachChildAsItWas(Object& object, F&& step); // each child it had, still alive
    void InsertSubsystem(std::unique_ptr<Subsystem> subsystem);
    void RunSubsystems(void (Subsystem::*phase)(World&));

    Platform& m_platform;
    Time m_time;
    CoroutineScheduler m_coroutines{m_time};
    std::vector<std::pair<std::string, SceneBuilder>> m_sceneBuilders;
    std::unique_ptr<Scene> m_prefabScene;
    std::unique_ptr<Scene> m_persistentScene;
    std::unique_ptr<Scene> m_activeScene;
    std::string m_pendingScene;
    // A created component (null once gone) and the passes it lacks (Component::Step bits; kStart:
    // started), so that the frame's passes skip it without reading it: most have few hooks.
    struct Dispatched {
        Component* component = nullptr;
        std::uint8_t lacks = 0;
    };
    std::vector<Dispatched> m_dispatch; // in creation order
    bool m_dispatchHoles = false;
    std::vector<Ref<Object>> m_objectsToDestroy;
    std::vector<Ref<Component>> m_componentsToDestroy;
    std::vector<Ref<Object>> m_walkedChildren; // ForEachChildAsItWas's copies, one walk above another
    std::vector<std::unique_ptr<Subsystem>> m_subsystems; // by rank
    std::optional<std::size_t> m_runningSubsystem;        // its index, while a phase runs
    int m_buildDepth = 0;
    bool m_paused = false;
};

} // namespace engine

#pragma once
// A loaded scene: the root objects it owns.

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

class Scene {
public:
    Scene(World& world, std::string name, bool holdsPrefabs = false)
        : m_world(world), m_name(std::move(name)), m_holdsPrefabs(holdsPrefabs) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return m_name; }
    World& GetWorld() const { return m_world; }

    Object& CreateObject(std::string name); // a new active root object
    std::size_t RootCount() const { return m_roots.size(); }
    Object& Root(std::size_t index) const { return *m_roots[index]; }
    Object* Find(std::string_view path) const; // "root/child/..." by names

private:
    friend class Object;
    friend class World;

    World& m_world;
    std::string m_name;
    bool m_holdsPrefabs; // templates: nothing in it is ever active in the hierarchy
    std::vector<std::unique_ptr<Object>> m_roots;
};

} // namespace engine

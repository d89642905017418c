/*
 * Creates root objects, activating each at once unless creation is suspended or the scene holds
 * prefabs, and finds objects by a path whose first part names a root.
 */
#include "engine/core/Scene.h"

#include "engine/core/World.h"

namespace engine {

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string name) {
    auto object = std::unique_ptr<Object>(new Object(*this, std::move(name)));
    Object& created = *object;
    m_roots.push_back(std::move(object));
    if (!m_world.CreationSuspended() && !m_holdsPrefabs) m_world.Activate(created);
    return created;
}

Object* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& root : m_roots) {
        if (root->Name() != head || root->m_destroyed) continue;
        if (slash == std::string_view::npos) return root.get();
        // Roots may share a name: when this one lacks the rest of the path, the next is tried.
        if (Object* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

} // namespace engine

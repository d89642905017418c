/*
 * Keeps the object tree and tells the world when a change shows or hides part of it. An object is
 * owned by its parent's child list or by its scene's root list, and moving it passes that
 * ownership along. SetActive and SetParent compare the hierarchy state before and after the change
 * and call Activate or Deactivate only when it differs. While creation is suspended they change
 * data only, and the world activates the finished tree later.
 */
#include "engine/core/Object.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

Object::Object(Scene& scene, std::string name) : m_name(std::move(name)), m_scene(&scene) {}

Object::~Object() {
    // Children first, so that a child never outlives the transform it hangs from.
    m_children.clear();
    m_components.clear();
}

bool Object::ActiveInHierarchy() const {
    const Object* o = this;
    // Walks up to the root, the one object whose m_scene counts, and ends there: in a prefab scene
    // the answer is false whatever the flags say.
    for (;; o = o->m_parent) {
        if (!o->m_active || o->m_destroyed) return false;
        if (!o->m_parent) return !o->m_scene->m_holdsPrefabs;
    }
}

void Object::SetActive(bool active) {
    if (m_active == active || m_destroyed) return;
    const bool before = ActiveInHierarchy();
    m_active = active;
    const bool after = ActiveInHierarchy();
    World& world = GetWorld();
    // Under a hidden parent the flag changes but the state is false both times, so no hook runs.
    if (world.CreationSuspended() || before == after) return;
    if (after)
        world.Activate(*this);
    else
        world.Deactivate(*this);
}

Scene& Object::GetScene() const {
    const Object* root = this;
    while (root->m_parent)
        root = root->m_parent;
    return *root->m_scene;
}

World& Object::GetWorld() const {
    return GetScene().GetWorld();
}

std::unique_ptr<Object> Object::DetachFromOwner() {
    auto& siblings = m_parent ? m_parent->m_children : GetScene().m_roots;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& o) { return o.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
    if (parent == m_parent || parent == this || (parent && parent->IsChildOf(*this)) || m_destroyed) return;
    // Read before the move, since the world values depend on the parent being left.
    const glm::vec3 position = m_transform.Position();
    const glm::quat rotation = m_transform.Rotation();
    const glm::vec3 scale = m_transform.LossyScale();
    const bool before = ActiveInHierarchy();
    // A child's own m_scene may be out of date after its root changed scenes, so the scene is
    // taken through the old root.
    Scene& scene = GetScene();

    std::unique_ptr<Object> self = DetachFromOwner();
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(std::move(self));
    } else {
        m_scene = &scene;
        scene.m_roots.push_back(std::move(self));
    }
    if (worldPositionStays) {
        m_transform.SetPosition(position);
        m_transform.SetRotation(rotation);
        const glm::vec3 parentScale = parent ? parent->m_transform.LossyScale() : glm::vec3(1.f);
        // Component by component: a world scale of 2 under a parent scaled by 4 becomes a local
        // 0.5.
        m_transform.localScale = scale / parentScale;
    }
    const bool after = ActiveInHierarchy();
    World& world = GetWorld();
    if (world.CreationSuspended() || before == after) return;
    if (after)
        world.Activate(*this);
    else
        world.Deactivate(*this);
}

Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : m_children) {
        if (child->m_name != head || child->m_destroyed) continue;
        if (slash == std::string_view::npos) return child.get();
        // A sibling of the same name may still hold the rest of the path, so a miss here continues
        // the loop.
        if (Object* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object& Object::CreateChild(std::string name) {
    auto child = std::unique_ptr<Object>(new Object(GetScene(), std::move(name)));
    child->m_parent = this;
    Object& created = *child;
    m_children.push_back(std::move(child));
    if (ActiveInHierarchy() && !GetWorld().CreationSuspended()) GetWorld().Activate(created);
    return created;
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = m_parent; o; o = o->m_parent)
        if (o == &ancestor) return true;
    return false;
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->m_object = this;
    Component& attached = *component;
    m_components.push_back(std::move(component));
    // Until the object is shown the component is only stored; Activate creates it then.
    if (m_destroyed || !ActiveInHierarchy() || GetWorld().CreationSuspended()) return;
    World& world = GetWorld();
    world.Create(attached);
    // OnCreate may have disabled the component or hidden the object, so both are checked again.
    if (attached.m_enabled && ActiveInHierarchy()) world.Enable(attached);
}

void Object::Destroy() {
    GetWorld().Destroy(*this);
}

} // namespace engine

#pragma once
// A scene object: a name, a tag, an active flag, a transform, its components and its children.
// The scene owns root objects, an object owns its children and its components.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class World;

class Object : public Trackable {
public:
    ~Object() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    bool ActiveSelf() const { return m_active; }
    bool ActiveInHierarchy() const; // this and every parent active, and not destroyed
    void SetActive(bool active);    // shows or hides the object and everything below it

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    Scene& GetScene() const; // the scene of its root
    World& GetWorld() const;

    // Hierarchy. SetParent(nullptr) makes it a root of its scene.
    Object* Parent() const { return m_parent; }
    void SetParent(Object* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return m_children.size(); }
    Object& Child(std::size_t index) const { return *m_children[index]; }
    Object* FindChild(std::string_view path) const; // "a/b/c" by names, none when absent
    Object& CreateChild(std::string name);
    bool IsChildOf(const Object& ancestor) const;

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* found = dynamic_cast<T*>(c.get()); found && !c->m_destroyed) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        GetComponents(found);
        return found;
    }
    // The same into `found`, emptied first: a vector kept from call to call stops allocating.
    template <class T>
    void GetComponents(std::vector<T*>& found) const {
        found.clear();
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed) found.push_back(t);
    }
    // Depth first, this object first; hidden objects are skipped unless includeHidden.
    template <class T>
    T* GetComponentInChildren(bool includeHidden = false) const {
        if (!includeHidden && !ActiveInHierarchy()) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : m_children)
            if (T* found = child->GetComponentInChildren<T>(includeHidden)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeHidden = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeHidden);
        return found;
    }
    std::size_t ComponentCount() const { return m_components.size(); }

    void Destroy(); // at the end of the frame

private:
    friend class Scene;
    friend class World;
    Object(Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeHidden) const {
        if (!includeHidden && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>())
            found.push_back(t);
        for (const auto& child : m_children)
            child->CollectInChildren(found, includeHidden);
    }
    std::unique_ptr<Object> DetachFromOwner(); // takes it out of its parent or scene

    std::string m_name;
    std::string m_tag = "Untagged";
    bool m_active = true;
    bool m_destroyed = false;
    bool m_destroyQueued = false;
    Scene* m_scene; // meaningful for roots; children ask their root
    Object* m_parent = nullptr;
    Transform m_transform{*this};
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<Object>> m_children;
};

} // namespace engine

#pragma once
// Cloning for prefabs. A component that World::Instantiate may copy derives from
// Cloneable<Self> (or Cloneable<Self, Base> below another component class) and is copy-constructible.
// References it holds into the cloned hierarchy are re-pointed in RemapReferences:
//     void RemapReferences(const engine::CloneMap& map) override { m_renderer = map.Remap(m_renderer); }

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <unordered_map>

namespace engine {

// Original -> copy, for every object and component of one instantiation.
class CloneMap {
public:
    void Add(const Trackable* original, Trackable* copy) { m_copies[original] = copy; }

    // The copy of `ref`'s target when it lies inside the cloned hierarchy, else `ref` itself.
    template <class T>
    Ref<T> Remap(const Ref<T>& ref) const {
        T* target = ref.Get();
        if (!target) return ref;
        const auto it = m_copies.find(static_cast<const Trackable*>(target));
        return it == m_copies.end() ? ref : Ref<T>(dynamic_cast<T*>(it->second));
    }

private:
    std::unordered_map<const Trackable*, Trackable*> m_copies;
};

template <class Self, class Base = Component>
class Cloneable : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }

protected:
    Cloneable() = default;
    Cloneable(const Cloneable&) = default;
};

} // namespace engine

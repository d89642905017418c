#pragma once
// What a tween animates: a key for killing by target, and, when the property belongs to an
// engine-owned thing (a Trackable: object, component, material), that thing's life, so that the
// tween stops silently once its owner is destroyed instead of writing into freed memory.

#include "engine/core/Ref.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class TweenTarget {
public:
    TweenTarget(std::nullptr_t = nullptr) {}
    // Any pointer is a key; a Trackable also lends its life.
    template <class T>
    TweenTarget(const T* target) : m_key(target) {
        if constexpr (std::is_base_of_v<Trackable, T>) {
            if (target) Follow(*target);
        }
    }
    // A key whose property lives as long as `owner` (a transform and its object).
    TweenTarget(const void* key, const Trackable& owner) : m_key(key) { Follow(owner); }

    const void* Key() const { return m_key; }
    bool Alive() const { return !m_tracked || !m_life.expired(); } // false once the owner is gone

private:
    void Follow(const Trackable& owner) {
        m_life = owner.LifeToken();
        m_tracked = true;
    }

    const void* m_key = nullptr;
    std::weak_ptr<const void> m_life;
    bool m_tracked = false;
};

} // namespace engine

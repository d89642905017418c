#pragma once
// Weak references to engine-owned things (objects, components). A Ref reads as none once its
// target is destroyed, so a scene reference never dangles.

#include <memory>

namespace engine {

// Base of everything a Ref may point to. The life token dies with the object.
class Trackable {
public:
    Trackable() : m_life(std::make_shared<char>()) {}
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    std::weak_ptr<const void> LifeToken() const { return m_life; }

protected:
    // A copy is a new thing with a life of its own: references to the original never reach it.
    Trackable(const Trackable&) : m_life(std::make_shared<char>()) {}

private:
    std::shared_ptr<char> m_life;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target) {
        if (target) m_life = static_cast<const Trackable*>(target)->LifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_life.expired() ? nullptr : m_target; } // none after destruction
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_target = nullptr;
    std::weak_ptr<const void> m_life;
};

} // namespace engine

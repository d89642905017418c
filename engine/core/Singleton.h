#pragma once
// A scene singleton base for components. At creation, when an instance of T is registered and its
// object still exists, the newcomer's whole object is destroyed; otherwise the newcomer registers.
// Instance() is never created on demand and reads as none once the registered object is gone
// (a scene load destroys it). The game addresses this base in the global namespace.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() { return s_instance.Get(); }

protected:
    // Derived classes call this first from their OnCreate; false means this copy is on its way out.
    bool RegisterInstance() {
        if (T* existing = s_instance.Get(); existing && existing != static_cast<T*>(this)) {
            GetWorld().Destroy(GetObject());
            return false;
        }
        s_instance = engine::Ref<T>(static_cast<T*>(this));
        return true;
    }
    void OnCreate() override { RegisterInstance(); }

private:
    static inline engine::Ref<T> s_instance;
};

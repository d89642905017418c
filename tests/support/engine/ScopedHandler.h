#pragma once
// A handler on an engine event for the scope of a test.

#include "engine/core/Event.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace testing_support {

template <class... Args>
class ScopedHandler {
public:
    ScopedHandler(engine::Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> handler)
        : m_event(event), m_id(event.Add(std::move(handler))) {}
    ~ScopedHandler() { m_event.Remove(m_id); }
    ScopedHandler(const ScopedHandler&) = delete;
    ScopedHandler& operator=(const ScopedHandler&) = delete;

private:
    engine::Event<Args...>& m_event;
    typename engine::Event<Args...>::Id m_id;
};

} // namespace testing_support

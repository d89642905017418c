#pragma once
// A handler on an engine event for as long as the subscription lives (the game's events are
// static: a handler left behind would outlive the automation that added it).

#include "engine/core/Event.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace dentist::automation {

template <class... Args>
class Subscription {
public:
    Subscription(engine::Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> handler)
        : m_event(event), m_id(event.Add(std::move(handler))) {}
    ~Subscription() { m_event.Remove(m_id); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

private:
    engine::Event<Args...>& m_event;
    typename engine::Event<Args...>::Id m_id;
};

} // namespace dentist::automation

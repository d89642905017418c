#pragma once
// A value that tells its listeners when it changes.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Tandor::Utils {

template <typename T>
class ListenableProperty {
public:
    using Listener = std::function<void(const T&)>;
    using ListenerId = std::uint64_t; // std::function cannot be compared, so listeners are removed by id

    // `listener`, when given, is the first listener.
    explicit ListenableProperty(T value = T(), Listener listener = nullptr) : m_value(std::move(value)) {
        if (listener) AddListener(std::move(listener));
    }

    const T& Value() const { return m_value; }
    operator const T&() const { return m_value; }

    // Stores `value`; the listeners hear of it, in the order they were added, only when it differs.
    void SetValue(T value) {
        const bool changed = !(m_value == value);
        m_value = std::move(value);
        if (!changed) return;
        // A copy, so that a listener may add or remove listeners while it is told.
        const auto listeners = m_listeners;
        for (const auto& entry : listeners)
            entry.second(m_value);
    }

    ListenerId AddListener(Listener listener) {
        m_listeners.emplace_back(m_nextId, std::move(listener));
        return m_nextId++;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }

private:
    T m_value;
    std::vector<std::pair<ListenerId, Listener>> m_listeners;
    ListenerId m_nextId = 0;
};

} // namespace Tandor::Utils

#pragma once
// Multicast events. Handlers are either member functions of an owner (removed by the same pair,
// or all at once by owner) or free callables (removed by the id Add returned).
// Raising with no handlers does nothing; adding or removing while raising is safe: a handler added
// during a raise is first called by the next raise, a removed one is not called again.

#include <cstring>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Id = unsigned;

    Id Add(std::function<void(Args...)> handler) { return Insert(nullptr, {}, std::move(handler)); }

    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        Insert(owner, KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Remove(Id id) {
        for (auto& h : m_handlers)
            if (h.id == id) h.alive = false;
        Compact();
    }

    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        const auto key = KeyOf(method);
        for (auto& h : m_handlers)
            if (h.owner == owner && h.method == key) h.alive = false;
        Compact();
    }

    void RemoveAll(const void* owner) {
        for (auto& h : m_handlers)
            if (h.owner == owner) h.alive = false;
        Compact();
    }

    void Clear() {
        for (auto& h : m_handlers)
            h.alive = false;
        Compact();
    }

    void operator()(Args... args) {
        ++m_raising;
        const std::size_t count = m_handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!m_handlers[i].alive) continue;
            auto call = m_handlers[i].call; // the vector may grow during the call
            call(args...);
        }
        --m_raising;
        Compact();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& h : m_handlers)
            n += h.alive ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

private:
    using MethodKey = std::vector<unsigned char>;

    template <class M>
    static MethodKey KeyOf(M method) {
        MethodKey key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    struct Handler {
        Id id;
        const void* owner;
        MethodKey method;
        std::function<void(Args...)> call;
        bool alive = true;
    };

    Id Insert(const void* owner, MethodKey method, std::function<void(Args...)> call) {
        const Id id = ++m_nextId;
        m_handlers.push_back(Handler{id, owner, std::move(method), std::move(call)});
        return id;
    }

    void Compact() {
        if (m_raising > 0) return;
        std::erase_if(m_handlers, [](const Handler& h) { return !h.alive; });
    }

    std::vector<Handler> m_handlers;
    Id m_nextId = 0;
    int m_raising = 0;
};

} // namespace engine

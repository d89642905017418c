#pragma once
// Multicast events. Handlers are either member functions of an owner (removed by the same pair,
// or all at once by owner) or free callables (removed by the id Add returned).
// Raising with no handlers does nothing; adding or removing while raising is safe: a handler added
// during a raise is first called by the next raise, a removed one is not called again.
// Raising allocates nothing.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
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
            if (h->id == id) h->alive = false;
        Compact();
    }

    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        const MethodKey key = KeyOf(method);
        for (auto& h : m_handlers)
            if (h->owner == owner && h->method == key) h->alive = false;
        Compact();
    }

    void RemoveAll(const void* owner) {
        for (auto& h : m_handlers)
            if (h->owner == owner) h->alive = false;
        Compact();
    }

    void Clear() {
        for (auto& h : m_handlers)
            h->alive = false;
        Compact();
    }

    void operator()(Args... args) {
        ++m_raising;
        // Up to the handlers there were when the raise began. Each handler keeps its place in memory
        // while the list grows under a call, so it is called where it lies, without a copy.
        const std::size_t count = m_handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            Handler& h = *m_handlers[i];
            if (h.alive) h.call(args...);
        }
        --m_raising;
        Compact();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& h : m_handlers)
            n += h->alive ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

private:
    // The bytes of a member function pointer (they have no order to compare by), zero-padded.
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey), "a member function pointer this large has no key");
        MethodKey key{};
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
        m_handlers.push_back(std::make_unique<Handler>(Handler{id, owner, method, std::move(call)}));
        return id;
    }

    void Compact() {
        if (m_raising > 0) return;
        std::erase_if(m_handlers, [](const auto& h) { return !h->alive; });
    }

    std::vector<std::unique_ptr<Handler>> m_handlers;
    Id m_nextId = 0;
    int m_raising = 0;
};

} // namespace engine

#pragma once
// Timed sequences written as C++20 coroutines. A component starts one with StartCoroutine(); inside,
//   co_await WaitForNextFrame{};            resumes on the next frame, after the per-frame steps
//   co_await WaitForSeconds{1.2};           resumes once scaled game time has moved on that far
//   co_await WaitForSecondsRealtime{1.0};   the same in real (unscaled) time
//   co_await WaitForEndOfFrame{};           resumes after rendering, in this frame
//   co_await OtherSequence();               runs a nested sequence to its end
// A sequence runs at once up to its first wait. It stops when its component's object is hidden or
// destroyed, or when StopCoroutine is called; its frame (and every local) is then destroyed.

#include "engine/core/CoroutineCompat.h"

#include <exception>
#include <utility>

namespace engine {

struct WaitForNextFrame {};
struct WaitForSeconds {
    double seconds;
};
struct WaitForSecondsRealtime {
    double seconds;
};
struct WaitForEndOfFrame {};

struct Routine; // the scheduler's record of a running sequence

class Coroutine {
public:
    struct promise_type;
    using Handle = co::coroutine_handle<promise_type>;

    struct promise_type {
        Routine* routine = nullptr;          // set when the sequence is started or awaited
        co::coroutine_handle<> continuation; // the sequence awaiting this one, if any

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept { return FinalAwaiter{}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { std::terminate(); }

        struct WaitAwaiter {
            Routine* routine;
            int kind;
            double seconds;
            bool await_ready() const noexcept { return false; }
            void await_suspend(co::coroutine_handle<> self) const noexcept;
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(WaitForNextFrame) { return {routine, 0, 0}; }
        WaitAwaiter await_transform(WaitForSeconds w) { return {routine, 1, w.seconds}; }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) { return {routine, 2, w.seconds}; }
        WaitAwaiter await_transform(WaitForEndOfFrame) { return {routine, 3, 0}; }

        // Owns the nested sequence's frame for as long as the parent waits on it.
        struct ChildAwaiter {
            co::coroutine_handle<promise_type> child;
            Routine* routine;
            ChildAwaiter(co::coroutine_handle<promise_type> c, Routine* r) : child(c), routine(r) {}
            ChildAwaiter(ChildAwaiter&& other) noexcept
                : child(std::exchange(other.child, {})), routine(other.routine) {}
            ChildAwaiter(const ChildAwaiter&) = delete;
            ChildAwaiter& operator=(const ChildAwaiter&) = delete;
            ChildAwaiter& operator=(ChildAwaiter&&) = delete;
            ~ChildAwaiter() {
                if (child) child.destroy();
            }
            bool await_ready() const noexcept { return !child; }
            void await_suspend(co::coroutine_handle<> parent) noexcept;
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Coroutine nested) { return ChildAwaiter(nested.Release(), routine); }

        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle self) noexcept;
            void await_resume() const noexcept {}
        };
    };

    Coroutine() = default;
    Coroutine(Coroutine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Coroutine() { Reset(); }

    // Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(m_handle, {}); }

private:
    explicit Coroutine(Handle handle) : m_handle(handle) {}
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

// Names a started sequence; stopping a finished one does nothing.
struct CoroutineId {
    unsigned value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const CoroutineId&) const = default;
};

} // namespace engine

#pragma once
// Runs the started sequences of one world at their points of the frame.

#include "engine/core/Coroutine.h"
#include "engine/core/Time.h"

#include <memory>
#include <vector>

namespace engine {

class Component;

enum class WaitKind { Frame, Seconds, RealSeconds, EndOfFrame };

struct Routine {
    class CoroutineScheduler* scheduler = nullptr;
    Coroutine::Handle root;
    co::coroutine_handle<> leaf; // the innermost sequence, the one to resume
    // The leaf changed to a sequence that runs at once (a child started, or a child ended and its
    // parent goes on): Resume runs it in a loop rather than by a tail call, which WebAssembly
    // under Asyncify cannot make.
    bool handOver = false;
    const Component* owner = nullptr;
    CoroutineId id;
    WaitKind wait = WaitKind::Frame;
    double until = 0;
    long long frame = 0; // the frame in which it last suspended
    bool running = false;
    bool stopped = false;
};

class CoroutineScheduler {
public:
    explicit CoroutineScheduler(const Time& time) : m_time(time) {}
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    CoroutineId Start(const Component* owner, Coroutine coroutine); // runs it up to its first wait
    void Stop(CoroutineId id);
    void StopAllOf(const Component* owner);
    void StopAll();

    void ResumeTimed();      // sequences waiting for a frame or for seconds
    void ResumeEndOfFrame(); // sequences waiting for the end of the frame

    std::size_t Count() const; // sequences alive (introspection)
    const Time& Clock() const { return m_time; }

private:
    void Resume(Routine& routine);
    void Finish(Routine& routine);
    void Compact();

    const Time& m_time;
    std::vector<std::unique_ptr<Routine>> m_routines;
    unsigned m_nextId = 0;
    int m_depth = 0; // nested resumes; compaction waits for the outermost
};

} // namespace engine

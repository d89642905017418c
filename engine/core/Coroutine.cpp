/*
 * Runs sequences as chains of suspended coroutines, of which only the innermost, the leaf, is
 * resumed. Awaiting records in the shared Routine either what is waited for or which coroutine
 * goes next; Resume acts on the latter, and the two passes over the list pick the routines whose
 * wait is over. Ended routines stay in the list until a Compact that finds no Resume or pass under
 * way.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/detail/CoroutineScheduler.h"

#include <algorithm>

namespace engine {

void Coroutine::promise_type::WaitAwaiter::await_suspend(co::coroutine_handle<> self) const noexcept {
    const Time& time = routine->scheduler->Clock();
    routine->leaf = self;
    routine->wait = static_cast<WaitKind>(kind);
    // ResumeTimed skips a routine stamped with the current frame, so a wait begun in frame 7 ends
    // in frame 8 at the earliest, even for zero seconds.
    routine->frame = time.frameCount;
    switch (routine->wait) {
    case WaitKind::Seconds:
        routine->until = time.time + seconds;
        break;
    case WaitKind::RealSeconds:
        routine->until = time.realtimeSinceStartup + seconds;
        break;
    default:
        routine->until = 0;
        break;
    }
}

// Only names the child as the next leaf; the loop in Resume then runs it, so nested sequences do
// not deepen the call stack.
void Coroutine::promise_type::ChildAwaiter::await_suspend(co::coroutine_handle<> parent) noexcept {
    auto& promise = child.promise();
    promise.routine = routine;
    promise.continuation = parent;
    routine->leaf = child;
    routine->handOver = true;
}

void Coroutine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    auto& promise = self.promise();
    // A root has no continuation: handOver stays false, the loop in Resume ends and finds the root
    // done.
    if (!promise.continuation) return;
    promise.routine->leaf = promise.continuation;
    promise.routine->handOver = true;
}

CoroutineScheduler::~CoroutineScheduler() {
    StopAll();
}

CoroutineId CoroutineScheduler::Start(const Component* owner, Coroutine coroutine) {
    auto routine = std::make_unique<Routine>();
    routine->scheduler = this;
    routine->root = coroutine.Release();
    routine->leaf = routine->root;
    routine->owner = owner;
    routine->id = CoroutineId{++m_nextId};
    routine->root.promise().routine = routine.get();
    // The Routine lives on the heap, so this reference outlasts the move into the list.
    Routine& started = *routine;
    m_routines.push_back(std::move(routine));
    const CoroutineId id = started.id;
    Resume(started);
    return id;
}

void CoroutineScheduler::Stop(CoroutineId id) {
    for (auto& r : m_routines)
        if (r && r->id == id) Finish(*r);
    Compact();
}

void CoroutineScheduler::StopAllOf(const Component* owner) {
    for (auto& r : m_routines)
        if (r && r->owner == owner) Finish(*r);
    Compact();
}

void CoroutineScheduler::StopAll() {
    for (auto& r : m_routines)
        if (r) Finish(*r);
    Compact();
}

void CoroutineScheduler::ResumeTimed() {
    ++m_depth;
    // Routines started during the pass land beyond count and are left to a later one; the raised
    // m_depth holds off Compact, so the indices stay valid.
    const std::size_t count = m_routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine* r = m_routines[i].get();
        if (!r || r->stopped || r->running || r->frame >= m_time.frameCount) continue;
        const bool ready = r->wait == WaitKind::Frame ||
                           (r->wait == WaitKind::Seconds && m_time.time >= r->until) ||
                           (r->wait == WaitKind::RealSeconds && m_time.realtimeSinceStartup >= r->until);
        if (ready) Resume(*r);
    }
    --m_depth;
    Compact();
}

void CoroutineScheduler::ResumeEndOfFrame() {
    ++m_depth;
    const std::size_t count = m_routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine* r = m_routines[i].get();
        if (r && !r->stopped && !r->running && r->wait == WaitKind::EndOfFrame) Resume(*r);
    }
    --m_depth;
    Compact();
}

std::size_t CoroutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(m_routines.begin(), m_routines.end(), [](const auto& r) { return r && !r->stopped; }));
}

void CoroutineScheduler::Resume(Routine& routine) {
    ++m_depth;
    routine.running = true;
    do {
        routine.handOver = false;
        routine.leaf.resume();
    } while (routine.handOver);
    routine.running = false;
    if (routine.root.done() || routine.stopped) {
        routine.stopped = false; // let Finish destroy the frame now that it is suspended
        Finish(routine);
    }
    --m_depth;
}

void CoroutineScheduler::Finish(Routine& routine) {
    if (routine.running) {
        routine.stopped = true; // destroyed once it suspends
        return;
    }
    // Nested frames go too: each waiting parent's frame holds the ChildAwaiter that destroys its
    // child.
    if (routine.root) routine.root.destroy();
    routine.root = {};
    routine.stopped = true;
}

void CoroutineScheduler::Compact() {
    // A sequence may stop another while a pass walks the list; erasing then would shift entries
    // under the pass's index.
    if (m_depth > 0) return;
    std::erase_if(m_routines, [](const auto& r) { return !r || (r->stopped && !r->running); });
}

} // namespace engine

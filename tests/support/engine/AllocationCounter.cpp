/*
 * Routes each replaced operator new through two steps: the next definition in library order
 * supplies the memory, then Counted reports it to the counter named by a thread-local pointer. A
 * counter sets that pointer when constructed and Stop() clears it, so only the constructing thread
 * is counted.
 */
#include "support/engine/AllocationCounter.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <new>

namespace testing_support {
namespace {

// The counter counting on this thread; none while none counts, or while one records.
thread_local AllocationCounter* t_counting = nullptr;

// The operator new this program would have without the replacements below, by its mangled name.
template <class F>
F Replaced(const char* name) {
    // RTLD_NEXT searches the libraries after this one; an ordinary lookup could find the
    // replacement itself and recurse. Each caller keeps the result in a static, so later calls
    // skip the search.
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) std::abort(); // no allocator to hand requests to
    return reinterpret_cast<F>(found);
}

void* Counted(void* memory, std::size_t bytes) {
    // A null result, which the nothrow forms give on failure, is not counted.
    if (AllocationCounter* counter = t_counting; counter && memory) counter->Record(bytes);
    return memory;
}

} // namespace

// The buffer for the kept stacks is allocated before t_counting is set, so it does not count
// itself.
AllocationCounter::AllocationCounter() : m_kept(kKept) {
    void* warmUp[1];
    backtrace(warmUp, 1); // its first call loads the unwinder, which allocates
    t_counting = this;
}

AllocationCounter::~AllocationCounter() {
    Stop();
}

void AllocationCounter::Stop() {
    // The comparison leaves another counter running if this one is already stopped or was
    // replaced.
    if (t_counting == this) t_counting = nullptr;
}

void AllocationCounter::Record(std::size_t bytes) {
    // Cleared while recording, so an allocation made by backtrace cannot re-enter Record; restored
    // at the end.
    t_counting = nullptr;
    ++m_count;
    // Past the limit only the total grows: after 5000 records, Count() is 5000 and Kept() holds
    // 4096.
    if (m_keptCount < m_kept.size()) {
        Allocation& kept = m_kept[m_keptCount++];
        kept.bytes = bytes;
        kept.depth = backtrace(kept.stack.data(), Allocation::kDepth);
    }
    t_counting = this;
}

} // namespace testing_support

using testing_support::Counted;
using testing_support::Replaced;

// No operator delete is replaced, since the memory still comes from the allocator beneath. The m
// in the mangled names is unsigned long, which std::size_t must be for the lookups to match.
void* operator new(std::size_t bytes) {
    static const auto next = Replaced<void* (*)(std::size_t)>("_Znwm");
    return Counted(next(bytes), bytes);
}
void* operator new[](std::size_t bytes) {
    static const auto next = Replaced<void* (*)(std::size_t)>("_Znam");
    return Counted(next(bytes), bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t& tag) noexcept {
    static const auto next = Replaced<void* (*)(std::size_t, const std::nothrow_t&)>("_ZnwmRKSt9nothrow_t");
    return Counted(next(bytes, tag), bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t& tag) noexcept {
    static const auto next = Replaced<void* (*)(std::size_t, const std::nothrow_t&)>("_ZnamRKSt9nothrow_t");
    return Counted(next(bytes, tag), bytes);
}
// Over-aligned types call these overloads, so they need replacements of their own.
void* operator new(std::size_t bytes, std::align_val_t alignment) {
    static const auto next = Replaced<void* (*)(std::size_t, std::align_val_t)>("_ZnwmSt11align_val_t");
    return Counted(next(bytes, alignment), bytes);
}
void* operator new[](std::size_t bytes, std::align_val_t alignment) {
    static const auto next = Replaced<void* (*)(std::size_t, std::align_val_t)>("_ZnamSt11align_val_t");
    return Counted(next(bytes, alignment), bytes);
}
void* operator new(std::size_t bytes, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
    static const auto next = Replaced<void* (*)(std::size_t, std::align_val_t, const std::nothrow_t&)>(
        "_ZnwmSt11align_val_tRKSt9nothrow_t");
    return Counted(next(bytes, alignment, tag), bytes);
}
void* operator new[](std::size_t bytes, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
    static const auto next = Replaced<void* (*)(std::size_t, std::align_val_t, const std::nothrow_t&)>(
        "_ZnamSt11align_val_tRKSt9nothrow_t");
    return Counted(next(bytes, alignment, tag), bytes);
}

#pragma once
// Counts the heap allocations (every form of operator new) that the calling thread makes while a
// counter is counting, and keeps the call stack of the first kKept of them. The replacement
// operator new hands each request on to the one it replaces (the sanitizer's in a sanitized build),
// so every check of the memory stays. One counter counts at a time.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace testing_support {

struct Allocation {
    static constexpr int kDepth = 40;
    std::size_t bytes = 0;
    std::array<void*, kDepth> stack{}; // return addresses, innermost (the counter's own) first
    int depth = 0;
};

class AllocationCounter {
public:
    static constexpr std::size_t kKept = 4096;

    AllocationCounter(); // starts counting
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    void Stop();                                  // stops counting; nothing when stopped
    std::size_t Count() const { return m_count; } // every allocation counted, kept or not
    std::span<const Allocation> Kept() const { return {m_kept.data(), m_keptCount}; }

    void Record(std::size_t bytes); // called by operator new while this counter counts

private:
    std::vector<Allocation> m_kept; // reserved up front: recording never allocates
    std::size_t m_keptCount = 0;
    std::size_t m_count = 0;
};

} // namespace testing_support

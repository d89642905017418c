#pragma once
// Floating-point to integer conversion that saturates, and a counter step that does. A plain static_cast of a value outside the
// integer's range (a reward grown by a remote multiplier, an infinity, NaN) is undefined behaviour.

#include <concepts>
#include <limits>

namespace engine {

// `value` truncated toward zero, as static_cast does; beyond the range of Int its nearest end,
// and 0 for NaN.
template <std::integral Int>
constexpr Int SaturatingCast(double value) {
    constexpr Int lowest = std::numeric_limits<Int>::lowest();
    constexpr Int highest = std::numeric_limits<Int>::max();
    if (value != value) return 0; // NaN
    // lowest is exact in double; highest may round up to the next power of two, itself out of range.
    if (value <= static_cast<double>(lowest)) return lowest;
    if (value >= static_cast<double>(highest)) return highest;
    return static_cast<Int>(value);
}

// `value` + 1, or `value` when that is its type's largest: a counter read from disk may be there.
template <std::integral Int>
constexpr Int SaturatingIncrement(Int value) {
    return value == std::numeric_limits<Int>::max() ? value : static_cast<Int>(value + 1);
}

} // namespace engine

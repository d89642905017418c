// Floats convert to every integer width by truncation inside its range and to the nearest end
// outside it, NaN to 0: never the undefined conversion the sanitizer aborts on.
#include "engine/math/SaturatingCast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Runs one table of doubles through SaturatingCast for four integer types and compares each result
// with a hand-written expectation. The limits below name the ends of each range, and the table
// concentrates on values at, just inside and just past them. A compile-time check covers a
// narrower type and a float source.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One input with the result expected for each target type, since the same value can fit one type
// and saturate another.
struct Case {
    double value;
    std::int32_t int32;
    std::uint32_t uint32;
    std::int64_t int64;
    std::uint64_t uint64;
};

constexpr std::int32_t kI32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kI32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::uint32_t kU32Max = std::numeric_limits<std::uint32_t>::max();
// Kept as an integer because a double cannot hold it: 2^63 - 1 would round up to 2^63, which is
// already out of range.
constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kI64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::uint64_t kU64Max = std::numeric_limits<std::uint64_t>::max();

// Negative values saturate to 0 in the unsigned columns, while -0.5 gives 0 everywhere by
// truncation toward zero. 2^63 is the row that splits the 64-bit types: too large for int64, exact
// for uint64.
const Case kCases[] = {
    {0.0, 0, 0, 0, 0},
    {-0.0, 0, 0, 0, 0},
    {2.9, 2, 2, 2, 2},
    {-2.9, -2, 0, -2, 0},
    {-0.5, 0, 0, 0, 0},
    {kNaN, 0, 0, 0, 0},
    {-kNaN, 0, 0, 0, 0},
    {kInf, kI32Max, kU32Max, kI64Max, kU64Max},
    {-kInf, kI32Min, 0, kI64Min, 0},
    // At and just past each end.
    {2147483647.0, kI32Max, 2147483647u, 2147483647, 2147483647u},
    {2147483648.0, kI32Max, 2147483648u, 2147483648, 2147483648u},
    {-2147483648.0, kI32Min, 0, -2147483648LL, 0},
    {-2147483649.0, kI32Min, 0, -2147483649LL, 0},
    {4294967295.5, kI32Max, kU32Max, 4294967295LL, 4294967295u},
    {4294967296.0, kI32Max, kU32Max, 4294967296LL, 4294967296u},
    {std::ldexp(1.0, 63), kI32Max, kU32Max, kI64Max, std::uint64_t{1} << 63},
    {-std::ldexp(1.0, 63), kI32Min, 0, kI64Min, 0},
    {std::ldexp(1.0, 64) - 2048, kI32Max, kU32Max, kI64Max, kU64Max - 2047}, // the last double below 2^64
    {std::ldexp(1.0, 64), kI32Max, kU32Max, kI64Max, kU64Max},
    // A reward grown by a remote multiplier, in single precision.
    {static_cast<double>(5.f * 2.f * 1.8e19f), kI32Max, kU32Max, kI64Max, kU64Max},
    {1e300, kI32Max, kU32Max, kI64Max, kU64Max},
    {-1e300, kI32Min, 0, kI64Min, 0},
};

TEST(SaturatingCastTest, TruncatesInsideTheRangeAndSaturatesOutsideIt) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.value));
        EXPECT_EQ(engine::SaturatingCast<std::int32_t>(c.value), c.int32);
        EXPECT_EQ(engine::SaturatingCast<std::uint32_t>(c.value), c.uint32);
        EXPECT_EQ(engine::SaturatingCast<std::int64_t>(c.value), c.int64);
        EXPECT_EQ(engine::SaturatingCast<std::uint64_t>(c.value), c.uint64);
    }
    // A constant expression may not contain undefined behaviour, so this would not compile if 300
    // reached a plain conversion to an 8-bit type.
    static_assert(engine::SaturatingCast<std::uint8_t>(300.f) == 255, "usable in constant expressions");
}

} // namespace

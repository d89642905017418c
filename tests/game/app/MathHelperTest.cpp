/*
 * Checks coin label formatting, linear mapping, the Fibonacci sequence and weighted picks, mostly
 * through tables of inputs and expected results. Big values are written as decimal strings and
 * turned into cpp_int, since they outgrow the built-in integers. The culture is passed to each
 * formatting call, so the separator does not hang on the machine's settings. Weighted picking is
 * split in two: PickWeighted is checked exactly with a given draw, GetRandomWeighted only for what
 * holds whatever is drawn.
 */
#include "game/app/MathHelper.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using boost::multiprecision::cpp_int;
using Tandor::Helpers::MathHelper;

// Throws when the lookup finds nothing, so that the test fails with a message instead of
// dereferencing null.
const engine::Culture& French() {
    const engine::Culture* french = engine::Culture::FindByEnglishNameContaining("French (France)");
    if (french == nullptr) throw std::runtime_error("no French culture");
    return *french;
}

struct NotationCase {
    const char* value;
    const char* fourSignificant;  // 4 significant numbers, 3 decimals: the coin labels
    const char* threeSignificant; // 3 and 3: the offline earnings
};

TEST(MathHelperTest, EngineeringNotation) {
    // A value with no more digits than the significant count stays plain: 2080 at four, but 2.08K
    // at three. Otherwise the whole digits use up part of the count: 12345 at four leaves two
    // decimals, 12.34K, with the last 5 cut off. Trailing zeros are dropped, as in 1M.
    const NotationCase cases[] = {
        {"0", "0", "0"},
        {"999", "999", "999"},
        {"1000", "1000", "1K"},
        {"2080", "2080", "2.08K"},
        {"9999", "9999", "9.99K"}, // truncated, never rounded up to 10K
        {"12345", "12.34K", "12.3K"},
        {"123456", "123.4K", "123K"},
        {"999999", "999.9K", "999K"},
        {"1000000", "1M", "1M"},
        {"1050000", "1.05M", "1.05M"},
        {"1234567", "1.234M", "1.23M"},
        {"2147483647", "2.147B", "2.14B"},
        {"18446744073709551615", "18.44Qi", "18.4Qi"},
        {"18446744073709551616", "18.44Qi", "18.4Qi"},
        {"123456789012345678901234", "123.4Sx", "123Sx"},
        {"999999999999999999999999999999999999999999", "999.9Du", "999Du"},
    };
    const engine::Culture english = engine::Culture::English();
    for (const auto& [value, fourSignificant, threeSignificant] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(cpp_int(value), 4, 3, english), fourSignificant);
        EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(cpp_int(value), 3, 3, english), threeSignificant);
    }
}

TEST(MathHelperTest, EngineeringNotationUsesTheCulturesSeparator) {
    EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(12345, 4, 3, French()), "12,34K");
    EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(1050000, 3, 3, French()), "1,05M");
    // A plain number gets no grouping separator either.
    EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(2080, 4, 3, French()), "2080");
}

TEST(MathHelperTest, EngineeringNotationDecimalsAreBoundByBothCounts) {
    const engine::Culture english = engine::Culture::English();
    // Four significant numbers would allow 1.234M; the decimals count cuts it to one.
    EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(1234567, 4, 1, english), "1.2M");
    EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(1234567, 4, 0, english), "1M");
    // Whole digits are kept even beyond the significant count: 12K, not 10K.
    EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(12345, 1, 3, english), "12K");
    EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(123456789, 9, 3, english), "123456789");
}

TEST(MathHelperTest, EngineeringNotationOutsideItsRangeIsLoggedAndPlain) {
    std::vector<std::string> warnings;
    // The sink refers to the local vector, so it must be taken off before the vector goes out of
    // scope.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    const engine::Culture english = engine::Culture::English();
    // One more than the 42 nines that still format as 999.9Du above.
    const cpp_int tooLarge = boost::multiprecision::pow(cpp_int(10), 42);
    EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(-5, 4, 3, english), "-5");
    EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(tooLarge, 4, 3, english), tooLarge.str());
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(warnings.size(), 2u);
}

TEST(MathHelperTest, MapBetweenIsTheLineThroughBothPoints) {
    EXPECT_FLOAT_EQ(MathHelper::MapBetween(5, 0, 10, 0, 100), 50);
    EXPECT_FLOAT_EQ(MathHelper::MapBetween(20, 0, 10, 0, 100), 200); // not clamped
    // The target range may run downwards.
    EXPECT_FLOAT_EQ(MathHelper::MapBetween(0, 0, 10, 100, 0), 100);
    EXPECT_FLOAT_EQ(MathHelper::MapBetween(2, 1, 3, -1, 1), 0);
}

TEST(MathHelperTest, Fibonnaci) {
    // Index 0 gives 1, not 0, and negative ones give 0. Entry 93 is beyond a signed 64-bit integer
    // and entry 100 beyond an unsigned one.
    const std::pair<int, const char*> cases[] = {
        {-5, "0"},
        {-1, "0"},
        {0, "1"},
        {1, "1"},
        {2, "1"},
        {3, "2"},
        {10, "55"},
        {93, "12200160415121876738"},
        {100, "354224848179261915075"},
    };
    for (const auto& [lv, expected] : cases)
        EXPECT_EQ(MathHelper::Fibonnaci(lv), cpp_int(expected)) << lv;
}

struct PickCase {
    std::vector<int> weights;
    int draw;
    int index;
};

TEST(MathHelperTest, PickWeightedTakesTheFirstRunningSumAboveTheDraw) {
    // The running sums of 200, 80, 30 are 200, 280, 310: draw 199 stays in the first, 200 moves to
    // the second and 309 is the last possible. With 10, 0, 5 the sums are 10, 10, 15, so draw 10
    // passes over the zero weight. If no sum exceeds the draw, the answer is 0.
    const PickCase cases[] = {
        {{200, 80, 30}, 0, 0},   {{200, 80, 30}, 199, 0}, {{200, 80, 30}, 200, 1},
        {{200, 80, 30}, 279, 1}, {{200, 80, 30}, 280, 2}, {{200, 80, 30}, 309, 2},
        {{10, 0, 5}, 10, 2},     {{0, 0, 0}, 0, 0},       {{7}, 6, 0},
    };
    for (const auto& [weights, draw, index] : cases) {
        EXPECT_EQ(MathHelper::PickWeighted(weights, draw), index) << "draw " << draw;
    }
}

TEST(MathHelperTest, GetRandomWeightedNeverPicksAZeroWeightUnlessAllAreZero) {
    // Repeated because the draw is random; each check holds for whatever is drawn.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(MathHelper::GetRandomWeighted({0, 5, 0}), 1);
        EXPECT_EQ(MathHelper::GetRandomWeighted({0, 0, 0}), 0);
        const int index = MathHelper::GetRandomWeighted({200, 80, 30});
        EXPECT_TRUE(index >= 0 && index <= 2) << index;
    }
}

} // namespace

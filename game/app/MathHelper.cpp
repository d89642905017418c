/*
 * Shortens big numbers for display, interpolates, computes Fibonacci numbers and draws weighted
 * indices. GetRandomWeighted only makes the draw; PickWeighted turns it into an index and is
 * deterministic.
 */
#include "game/app/MathHelper.h"

#include "engine/core/CharConv.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <limits>
#include <numeric>

namespace Tandor::Helpers {

namespace {
// The short path formats the digits as a 64-bit integer.
constexpr int kMaxSignificantNumbers = 18;
} // namespace

std::string MathHelper::ConvertToEngineeringNotation(const boost::multiprecision::cpp_int& value,
                                                     int significantNumbers, int decimalCount,
                                                     const engine::Culture& culture) {
    constexpr std::size_t kMaxDigits = 3 * EndLetters.size();
    // Coin balances fit in 64 bits; only larger values pay for the big-integer text.
    std::uint64_t small = 0;
    // The largest 64-bit value has 20 digits, and to_chars adds no terminator.
    char smallDigits[20];
    std::string largeDigits;
    std::string_view digits;
    if (value >= 0 && value <= std::numeric_limits<std::uint64_t>::max()) {
        small = value.convert_to<std::uint64_t>();
        const char* end = std::to_chars(smallDigits, smallDigits + sizeof smallDigits, small).ptr;
        digits = std::string_view(smallDigits, static_cast<std::size_t>(end - smallDigits));
    } else {
        largeDigits = value.str();
        if (value < 0 || largeDigits.size() > kMaxDigits) {
            engine::Log::Warning("ConvertToEngineeringNotation: " + largeDigits + " has no short notation");
            return largeDigits;
        }
        digits = largeDigits;
    }

    const auto length = static_cast<int>(digits.size());
    // At most 18 digits fit a signed 64-bit integer, so the cast below is lossless. On the
    // big-integer path `small` stays 0, but that text has at least 20 digits and never returns
    // there.
    significantNumbers = std::min(significantNumbers, kMaxSignificantNumbers);
    if (length <= significantNumbers) return culture.FormatInteger(static_cast<std::int64_t>(small));

    // Leading digits, then the kept decimals, truncated: "12.34" of 12345.
    const int lead = length % 3 == 0 ? 3 : length % 3;
    // For 12345 with 4 and 3, the lead is 2 and min(4 - 2, 3) keeps 2 decimals. The lead is never
    // cut, even when it exceeds significantNumbers.
    const int decimals = std::max(0, std::min(significantNumbers - lead, decimalCount));
    char text[kMaxSignificantNumbers + 2];
    char* end = std::copy_n(digits.data(), lead, text);
    if (decimals > 0) {
        *end++ = '.';
        end = std::copy_n(digits.data() + lead, decimals, end);
    }
    // Through a float on purpose: its general format decides the text (trailing zeros dropped).
    float number = 0;
    engine::FromChars(text, end, number);

    std::string result = culture.FormatGeneral(number);
    // Five digits give (5 - 1) / 3 = 1, "K"; the longest accepted text, 42 digits, gives 13, the
    // last suffix.
    result += EndLetters[static_cast<std::size_t>((length - 1) / 3)];
    return result;
}

float MathHelper::MapBetween(float value, float valueMin, float valueMax, float resultMin, float resultMax) {
    // valueMin and valueMax must differ, as their difference is the divisor.
    return resultMax + (value - valueMax) * (resultMax - resultMin) / (valueMax - valueMin);
}

boost::multiprecision::cpp_int MathHelper::Fibonnaci(int lv) {
    if (lv < 0) return 0;
    if (lv == 0) return 1;
    boost::multiprecision::cpp_int previous = 0;
    boost::multiprecision::cpp_int current = 1;
    for (int i = 1; i < lv; ++i) {
        // The sum becomes the next number and the swap moves it into current: lv = 5 passes
        // through 1, 2, 3 and ends at 5.
        previous += current;
        std::swap(previous, current);
    }
    return current;
}

int MathHelper::GetRandomWeighted(const std::vector<int>& weights) {
    // The 0LL start makes the sum 64-bit, so large weights cannot overflow an int before the cap
    // below.
    const long long total = std::accumulate(weights.begin(), weights.end(), 0LL);
    const int draw = engine::Random::Shared().Range(0, static_cast<int>(std::min<long long>(total, INT_MAX)));
    return PickWeighted(weights, draw);
}

int MathHelper::PickWeighted(const std::vector<int>& weights, int draw) {
    long long runningSum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        runningSum += weights[i];
        // Weights 200 and 10 give index 0 for draws 0 to 199 and index 1 for 200 to 209. A zero
        // weight adds nothing to the sum, so its index is passed over.
        if (draw < runningSum) return static_cast<int>(i);
    }
    return 0;
}

} // namespace Tandor::Helpers

#pragma once
// Number helpers shared by the game: the short notation of coin labels, mapping, Fibonacci, weighted draws.

#include "engine/platform/Culture.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Tandor::Helpers {

class MathHelper {
public:
    MathHelper() = delete;

    // Suffix per group of three digits: index 1 is thousands ("K"), 13 is 10^39 ("Du").
    static constexpr std::array<std::string_view, 14> EndLetters = {"",   "K",  "M",  "B",  "T",  "Qa", "Qi",
                                                                    "Sx", "Sp", "Oc", "No", "Dc", "Un", "Du"};

    // Short text of a non-negative integer below 10^42 in `culture`: the plain integer when it has at
    // most `significantNumbers` digits (taken as at most 18), else the leading digits with up to
    // `decimalCount` truncated decimals and the suffix, e.g. 12345 with 4 and 3 gives "12.34K".
    // Values outside that range are logged and given as plain decimal digits.
    static std::string ConvertToEngineeringNotation(const boost::multiprecision::cpp_int& value,
                                                    int significantNumbers, int decimalCount,
                                                    const engine::Culture& culture);

    // The straight line through (valueMin, resultMin) and (valueMax, resultMax) at `value`, not clamped.
    static float MapBetween(float value, float valueMin, float valueMax, float resultMin, float resultMax);

    // F(lv) with F(1) = F(2) = 1; 1 for lv = 0 and 0 for lv < 0.
    static boost::multiprecision::cpp_int Fibonnaci(int lv);

    // An index drawn from the shared generator with probability proportional to its weight (>= 0);
    // 0 when every weight is 0.
    static int GetRandomWeighted(const std::vector<int>& weights);
    // The index that `draw` (0 <= draw < sum of weights) selects: the first whose running sum exceeds it;
    // 0 when none does.
    static int PickWeighted(const std::vector<int>& weights, int draw);
};

} // namespace Tandor::Helpers

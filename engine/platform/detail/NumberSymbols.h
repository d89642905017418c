#pragma once
// The symbols a culture writes numbers with; ASCII until read from the culture's data.

#include <array>
#include <string>

namespace engine {

struct NumberSymbols {
    std::array<std::string, 10> digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    std::string decimalSeparator = ".";
    std::string minusSign = "-";
    std::string plusSign = "+";
    std::string nan = "NaN";
    std::string infinity = "Infinity";
};

} // namespace engine

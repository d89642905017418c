/*
 * Turns integers and floats into text with the digits, signs and separator of a culture. Cultures
 * are built from catalogue names alone; their symbols are read by GetSymbols when a format first
 * needs them. Both formats produce plain ASCII digits first, independent of the culture, then pass
 * them through AppendDigits, which swaps in the culture's own. Copies of a Culture share one
 * Symbols object, so a read done through one serves them all.
 */
#include "engine/platform/Culture.h"

#include "engine/core/CharConv.h"
#include "engine/core/Log.h"
#include "engine/platform/detail/CultureCatalogue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <mutex>

namespace engine {

// Read once per culture: an ICU symbols lookup costs far more than a format.
struct Culture::Symbols : NumberSymbols {
    std::once_flag loaded;
    bool asciiDigits = true; // lets the per-frame formats append bytes instead of strings

    // Appends ASCII digits as the culture's digits.
    void AppendDigits(std::string& out, std::string_view ascii) const {
        if (asciiDigits) {
            out += ascii;
            return;
        }
        // Each culture digit is a string, as it may take several UTF-8 bytes. The index is digit -
        // '0', so the input must hold nothing but '0' to '9': no sign, no separator.
        for (const char digit : ascii)
            out += digits[static_cast<std::size_t>(digit - '0')];
    }
};

Culture::Culture(const CultureNames& names)
    : m_localeId(names.localeId), m_name(names.name), m_englishName(names.englishName),
      m_symbols(std::make_shared<Symbols>()) {}

const std::vector<Culture>& Culture::SpecificCultures() {
    // Built by the first caller and kept until the program ends, so the pointers
    // FindByEnglishNameContaining returns into it stay valid.
    static const std::vector<Culture> cultures = [] {
        std::vector<Culture> result;
        for (const CultureNames& names : SpecificCultureNames())
            result.push_back(Culture(names));
        return result;
    }();
    return cultures;
}

const Culture* Culture::FindByEnglishNameContaining(std::string_view text) {
    for (const Culture& culture : SpecificCultures()) {
        if (culture.EnglishName().find(text) != std::string::npos) return &culture;
    }
    return nullptr;
}

Culture Culture::English() {
    static const Culture english(CultureNamesOf("en_US"));
    // The copy shares its Symbols with the static one, so repeated calls do not read them again.
    return english;
}

const Culture::Symbols& Culture::GetSymbols() const {
    // A failed read also returns normally and so counts as done: it is not tried again, and the
    // warning appears once for all copies.
    std::call_once(m_symbols->loaded, [this] {
        std::string error;
        if (!ReadNumberSymbols(m_localeId, *m_symbols, error)) {
            Log::Warning("Culture " + m_name + ": no number symbols (" + error +
                         "), formatting with ASCII ones");
            return;
        }
        m_symbols->asciiDigits = m_symbols->digits[0] == "0" && m_symbols->digits[9] == "9";
    });
    return *m_symbols;
}

const std::string& Culture::DecimalSeparator() const {
    return GetSymbols().decimalSeparator;
}

std::string Culture::FormatInteger(std::int64_t value) const {
    const Symbols& symbols = GetSymbols();
    // The magnitude as unsigned, so that the most negative value has one too.
    const std::uint64_t magnitude =
        value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    // The largest magnitude, 9223372036854775808, has 19 digits, so the conversion always fits.
    // to_chars writes no terminator; the length comes from `end`.
    char buffer[20];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;

    std::string text;
    if (value < 0) text = symbols.minusSign;
    symbols.AppendDigits(text, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    return text;
}

std::string Culture::FormatGeneral(float value) const {
    const Symbols& symbols = GetSymbols();
    // NaN, infinity and zero leave here, since the digit handling below needs a finite value other
    // than zero. Negative zero compares equal to 0 and so shows no minus sign.
    if (std::isnan(value)) return symbols.nan;
    if (std::isinf(value)) return value < 0 ? symbols.minusSign + symbols.infinity : symbols.infinity;
    if (value == 0) return symbols.digits[0];

    // Seven significant digits, correctly rounded: "d.dddddde-XX".
    char buffer[32];
    // Precision 6 gives one digit before the point and six after it. The layout is therefore
    // fixed: 1234.5 becomes "1.234500e+03", with the point at index 1, the exponent's sign at 9
    // and its digits from 10.
    const char* end =
        ToCharsScientific(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(value)), 6).ptr;
    char digits[7];
    digits[0] = buffer[0];
    std::copy(buffer + 2, buffer + 8, digits + 1);
    std::size_t digitCount = 7;
    // For 1234.5 the digits "1234500" shrink to "12345". The first digit stays whatever it is, so
    // 1000 keeps "1".
    while (digitCount > 1 && digits[digitCount - 1] == '0')
        --digitCount;
    const std::string_view significant(digits, digitCount);
    int exponent = 0;
    std::from_chars(buffer + 10, end, exponent);
    if (buffer[9] == '-') exponent = -exponent;

    std::string text;
    text.reserve(16);
    if (value < 0) text = symbols.minusSign;
    if (exponent >= 7 || exponent <= -5) {
        symbols.AppendDigits(text, significant.substr(0, 1));
        if (digitCount > 1) {
            text += symbols.decimalSeparator;
            symbols.AppendDigits(text, significant.substr(1));
        }
        text += 'E';
        text += exponent < 0 ? symbols.minusSign : symbols.plusSign;
        // A float's decimal exponent lies between -45 and 38, so two digits are enough; a single
        // one gets a leading zero, as in "1E-05".
        const int magnitude = std::abs(exponent);
        const char exponentDigits[2] = {static_cast<char>('0' + magnitude / 10),
                                        static_cast<char>('0' + magnitude % 10)};
        symbols.AppendDigits(text, std::string_view(exponentDigits, 2));
    } else if (exponent >= 0) {
        // With exponent 3, "12345" splits after four digits into "1234" and "5", giving 1234.5.
        // With exponent 6, "15" has fewer digits than the seven places needed: substr stops at its
        // end and five zeros follow, giving 1500000.
        const auto integerCount = static_cast<std::size_t>(exponent) + 1;
        symbols.AppendDigits(text, significant.substr(0, integerCount));
        for (std::size_t i = digitCount; i < integerCount; ++i)
            text += symbols.digits[0];
        if (digitCount > integerCount) {
            text += symbols.decimalSeparator;
            symbols.AppendDigits(text, significant.substr(integerCount));
        }
    } else {
        text += symbols.digits[0];
        text += symbols.decimalSeparator;
        // One zero for each place between the separator and the first significant digit: 0.00012
        // has exponent -4 and digits "12", so three zeros go in before them.
        for (int i = -1; i > exponent; --i)
            text += symbols.digits[0];
        symbols.AppendDigits(text, significant);
    }
    return text;
}

} // namespace engine

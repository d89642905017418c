/*
 * Answers the culture catalogue's questions from ICU's locale data, converting ICU's strings to
 * UTF-8 on the way out. Listing cultures walks ICU's available locales and builds each entry
 * through CultureNamesOf, so a listed culture and one looked up by id get the same names. The
 * table catalogue defines the same functions, so a program can link just one of the two.
 */
#include "engine/platform/detail/CultureCatalogue.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <cstdint>

namespace engine {

namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

std::string LanguageTag(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::string tag = locale.toLanguageTag<std::string>(status);
    // When ICU cannot form a tag, its own locale name stands in, so the name then has ICU's form.
    return U_SUCCESS(status) ? tag : std::string(locale.getName());
}

std::string EnglishDisplayName(const icu::Locale& locale) {
    icu::UnicodeString name;
    locale.getDisplayName(icu::Locale::getEnglish(), name);
    return ToUtf8(name);
}

} // namespace

CultureNames CultureNamesOf(const char* localeId) {
    const icu::Locale locale(localeId);
    // The id is kept exactly as passed in, not as ICU normalises it.
    return {localeId, LanguageTag(locale), EnglishDisplayName(locale)};
}

std::vector<CultureNames> SpecificCultureNames() {
    std::vector<CultureNames> result;
    std::int32_t count = 0;
    // ICU owns this array; it must not be freed.
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (std::int32_t i = 0; i < count; ++i) {
        // Skips locales that name a language alone: "fr" has an empty country, "fr_FR" does not.
        if (*locales[i].getCountry() != '\0') result.push_back(CultureNamesOf(locales[i].getName()));
    }
    return result;
}

bool ReadNumberSymbols(const std::string& localeId, NumberSymbols& symbols, std::string& error) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols icuSymbols(icu::Locale(localeId.c_str()), status);
    // ICU's warning codes do not count as failures. On a real failure `symbols` is left untouched.
    if (U_FAILURE(status)) {
        error = u_errorName(status);
        return false;
    }
    using Symbol = icu::DecimalFormatSymbols::ENumberFormatSymbol;
    // Zero is read apart from the loop because ICU's enum does not place it next to one to nine,
    // which are consecutive: digit 3 is kOneDigitSymbol + 2.
    symbols.digits[0] = ToUtf8(icuSymbols.getSymbol(icu::DecimalFormatSymbols::kZeroDigitSymbol));
    for (int digit = 1; digit <= 9; ++digit) {
        const auto symbol = static_cast<Symbol>(icu::DecimalFormatSymbols::kOneDigitSymbol + digit - 1);
        symbols.digits[static_cast<std::size_t>(digit)] = ToUtf8(icuSymbols.getSymbol(symbol));
    }
    symbols.decimalSeparator =
        ToUtf8(icuSymbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    symbols.minusSign = ToUtf8(icuSymbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
    symbols.plusSign = ToUtf8(icuSymbols.getSymbol(icu::DecimalFormatSymbols::kPlusSignSymbol));
    symbols.nan = ToUtf8(icuSymbols.getSymbol(icu::DecimalFormatSymbols::kNaNSymbol));
    symbols.infinity = ToUtf8(icuSymbols.getSymbol(icu::DecimalFormatSymbols::kInfinitySymbol));
    return true;
}

} // namespace engine

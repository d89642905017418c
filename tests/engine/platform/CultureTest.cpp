/*
 * Checks how cultures are looked up by their English name and how they write numbers. Lookup goes
 * through the list of specific cultures, and the tests compare its result with that same list.
 * Formatting is compared as exact text, first in English to fix the rules for digits and
 * exponents, then in French, German and Marathi to show which parts of the text a culture changes.
 */
#include "engine/platform/Culture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using engine::Culture;

const Culture& Find(std::string_view englishName) {
    const Culture* culture = Culture::FindByEnglishNameContaining(englishName);
    // A missing culture ends the test with its name in the message instead of a null dereference.
    if (culture == nullptr) throw std::runtime_error("no culture named " + std::string(englishName));
    return *culture;
}

TEST(CultureTest, SpecificCulturesAreBoundToARegion) {
    const auto& cultures = Culture::SpecificCultures();
    ASSERT_FALSE(cultures.empty());
    bool hasFrance = false;
    for (const Culture& culture : cultures) {
        // The hyphen separates language and region, so a bare language such as "fr" must not be in
        // the list.
        EXPECT_NE(culture.Name().find('-'), std::string::npos) << culture.Name();
        EXPECT_NE(culture.Name(), "fr");
        hasFrance = hasFrance || culture.Name() == "fr-FR";
    }
    EXPECT_TRUE(hasFrance);
    EXPECT_EQ(Find("French (France)").Name(), "fr-FR");
}

TEST(CultureTest, FindsTheFirstCultureWhoseEnglishNameContainsTheText) {
    const Culture* french = Culture::FindByEnglishNameContaining("French");
    ASSERT_NE(french, nullptr);
    // Only the language is checked, because which French region comes first depends on the order
    // of the list.
    EXPECT_EQ(french->Name().substr(0, 3), "fr-");
    for (const Culture& culture : Culture::SpecificCultures()) {
        // Compares addresses: the lookup has to return an element of this very list. Up to that
        // element no English name may contain the text, which proves that it is the first match.
        if (&culture == french) break;
        EXPECT_EQ(culture.EnglishName().find("French"), std::string::npos) << culture.EnglishName();
    }
    // A language no culture is named after finds nothing, so the caller falls back on English.
    EXPECT_EQ(Culture::FindByEnglishNameContaining("SerboCroatian"), nullptr);
    EXPECT_EQ(Culture::FindByEnglishNameContaining("Qwxzy"), nullptr);
    ASSERT_NE(Culture::FindByEnglishNameContaining("English"), nullptr);
}

TEST(CultureTest, EnglishIsUnitedStates) {
    const Culture english = Culture::English();
    EXPECT_EQ(english.Name(), "en-US");
    EXPECT_EQ(english.EnglishName(), "English (United States)");
    EXPECT_EQ(english.DecimalSeparator(), ".");
}

struct GeneralCase {
    float value;
    const char* text;
};

TEST(CultureTest, FormatGeneralKeepsSevenSignificantDigits) {
    // Values are rounded to seven digits and trailing zeros are dropped: 123.456789 becomes
    // 123.4568. The exponent form starts at 1E+07 and below 0.0001, so 9999999 and 0.0001 are
    // still written out in full. The exponent has a sign and at least two digits, and negative
    // zero loses its sign.
    const GeneralCase cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.0f, "1"},
        {12.34f, "12.34"},
        {2.08f, "2.08"},
        {-1.5f, "-1.5"},
        {100.0f, "100"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {123.456789f, "123.4568"},
        {999999.94f, "999999.9"},
        {0.99999994f, "0.9999999"},
        {999999.97f, "1000000"}, // rounding carries into a new digit
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {10000000.0f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {-12345678.0f, "-1.234568E+07"},
        {3.4028235e38f, "3.402823E+38"},
        {0.0001f, "0.0001"},
        {0.00012345f, "0.00012345"},
        {0.00001f, "1E-05"},
        {0.000012345f, "1.2345E-05"},
        {1.4e-45f, "1.401298E-45"},
    };
    const Culture english = Culture::English();
    for (const auto& [value, text] : cases)
        EXPECT_EQ(english.FormatGeneral(value), text) << value;
    EXPECT_EQ(english.FormatGeneral(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

TEST(CultureTest, FormatsWithTheCulturesSymbols) {
    const Culture& french = Find("French (France)");
    EXPECT_EQ(french.DecimalSeparator(), ",");
    EXPECT_EQ(french.FormatGeneral(12.34f), "12,34");
    EXPECT_EQ(french.FormatGeneral(-0.5f), "-0,5");
    // Only the decimal separator changes; the exponent part is the same as in English.
    EXPECT_EQ(french.FormatGeneral(12345678.0f), "1,234568E+07");
    EXPECT_EQ(french.FormatInteger(-1234567), "-1234567");

    EXPECT_EQ(Find("German (Germany)").FormatGeneral(1.05f), "1,05");

    // Marathi writes Devanagari digits.
    const Culture& marathi = Find("Marathi (India)");
    // Devanagari digits follow each other from U+0966 for zero, so 1, 2, 0 become U+0967, U+0968,
    // U+0966. The minus sign and the decimal point stay as in English.
    EXPECT_EQ(marathi.FormatInteger(-120), "-\u0967\u0968\u0966");
    EXPECT_EQ(marathi.FormatGeneral(2.5f), "\u0968.\u096B");
}

TEST(CultureTest, FormatIntegerHasNoGroupSeparators) {
    const Culture english = Culture::English();
    EXPECT_EQ(english.FormatInteger(0), "0");
    EXPECT_EQ(english.FormatInteger(-42), "-42");
    EXPECT_EQ(english.FormatInteger(1234567), "1234567");
    EXPECT_EQ(english.FormatInteger(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
    // The smallest value has no positive counterpart in 64 bits, so code that negates first and
    // then writes the digits would overflow here.
    EXPECT_EQ(english.FormatInteger(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

} // namespace

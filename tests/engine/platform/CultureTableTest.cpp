// The browser's culture table against ICU: the browser has no ICU, so the table must give every
// system language the culture ICU gives it, with the same names and number symbols.
#include "engine/platform/Culture.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/detail/CultureCatalogue.h"
#include "engine/platform/detail/TableCulture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

using engine::TableCulture;

#include "CultureTable.inc" // kCultures, kEnglish

// The browser's lookup: the first entry whose English name contains the language, in table order.
const TableCulture* TableCultureFor(const std::string& language) {
    const auto found =
        std::find_if(std::begin(kCultures), std::end(kCultures), [&](const TableCulture& entry) {
            return entry.names.englishName.find(language) != std::string::npos;
        });
    return found == std::end(kCultures) ? nullptr : &*found;
}

// The entry holds what ICU says of its locale.
void ExpectAsIcu(const TableCulture& entry) {
    const engine::CultureNames names = engine::CultureNamesOf(entry.names.localeId.c_str());
    EXPECT_EQ(entry.names.name, names.name);
    EXPECT_EQ(entry.names.englishName, names.englishName);
    engine::NumberSymbols symbols;
    std::string error;
    ASSERT_EQ(entry.hasSymbols, engine::ReadNumberSymbols(entry.names.localeId, symbols, error)) << error;
    EXPECT_EQ(entry.symbols.digits, symbols.digits);
    EXPECT_EQ(entry.symbols.decimalSeparator, symbols.decimalSeparator);
    EXPECT_EQ(entry.symbols.minusSign, symbols.minusSign);
    EXPECT_EQ(entry.symbols.plusSign, symbols.plusSign);
    EXPECT_EQ(entry.symbols.nan, symbols.nan);
    EXPECT_EQ(entry.symbols.infinity, symbols.infinity);
}

TEST(CultureTableTest, EachLanguageFindsTheCultureIcuGivesIt) {
    int found = 0;
    for (const std::string& language : engine::SystemLanguageNames()) {
        SCOPED_TRACE(language);
        const engine::Culture* icu = engine::Culture::FindByEnglishNameContaining(language);
        const TableCulture* entry = TableCultureFor(language);
        ASSERT_EQ(entry != nullptr, icu != nullptr);
        if (!entry) continue;
        ++found;
        EXPECT_EQ(entry->names.name, icu->Name());
        EXPECT_EQ(entry->names.englishName, icu->EnglishName());
    }
    EXPECT_GT(found, 30) << "the table covers the languages";
}

TEST(CultureTableTest, EveryEntryAndTheEnglishFallbackHaveIcusNamesAndNumberSymbols) {
    for (const TableCulture& entry : kCultures) {
        SCOPED_TRACE(entry.names.localeId);
        ExpectAsIcu(entry);
    }
    EXPECT_EQ(kEnglish.names.name, engine::Culture::English().Name());
    ExpectAsIcu(kEnglish);
}

} // namespace

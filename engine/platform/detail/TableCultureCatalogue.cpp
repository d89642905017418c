/*
 * Answers the culture catalogue's questions by linear search through a table compiled into the
 * program, with kEnglish as a separate entry tried after it.
 */
#include "engine/platform/detail/CultureCatalogue.h"
#include "engine/platform/detail/TableCulture.h"

#include <iterator>

namespace engine {

namespace {

#include "CultureTable.inc" // kCultures, kEnglish

} // namespace

std::vector<CultureNames> SpecificCultureNames() {
    std::vector<CultureNames> result;
    for (const TableCulture& culture : kCultures)
        result.push_back(culture.names);
    return result;
}

CultureNames CultureNamesOf(const char* localeId) {
    for (const TableCulture& culture : kCultures)
        if (culture.names.localeId == localeId) return culture.names;
    // An unknown id is echoed as its own tag and English name, so the caller still gets a usable
    // entry.
    return localeId == kEnglish.names.localeId ? kEnglish.names : CultureNames{localeId, localeId, localeId};
}

bool ReadNumberSymbols(const std::string& localeId, NumberSymbols& symbols, std::string& error) {
    for (const TableCulture* culture = std::begin(kCultures); culture != std::end(kCultures); ++culture)
        if (culture->names.localeId == localeId && culture->hasSymbols) {
            symbols = culture->symbols;
            return true;
        }
    if (localeId == kEnglish.names.localeId) {
        symbols = kEnglish.symbols;
        return true;
    }
    error = "not in the table";
    return false;
}

} // namespace engine

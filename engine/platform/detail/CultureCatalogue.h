#pragma once
// Where the cultures come from: ICU on the desktop; in the browser, which has no ICU, a table that
// the desktop build writes from ICU (engine/tools/WriteCultureTable.cpp), so both show the same text.

#include "engine/platform/detail/NumberSymbols.h"

#include <string>
#include <vector>

namespace engine {

struct CultureNames {
    std::string localeId;    // ICU's, e.g. "fr_FR"
    std::string name;        // BCP-47 tag, e.g. "fr-FR"
    std::string englishName; // e.g. "French (France)"
};

// The cultures bound to a country or region, in ICU's order.
std::vector<CultureNames> SpecificCultureNames();
CultureNames CultureNamesOf(const char* localeId);
// The culture's number symbols; false, with the reason in `error`, when it has none.
bool ReadNumberSymbols(const std::string& localeId, NumberSymbols& symbols, std::string& error);

} // namespace engine

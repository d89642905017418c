#pragma once
// An entry of the culture table that the desktop build writes from ICU for the browser, which has
// none (engine/tools/WriteCultureTable.cpp writes "CultureTable.inc": kCultures and kEnglish).

#include "engine/platform/detail/CultureCatalogue.h"

namespace engine {

struct TableCulture {
    CultureNames names;
    bool hasSymbols; // false where ICU had no number symbols for it
    NumberSymbols symbols;
};

} // namespace engine

// Writes the browser's culture table from ICU: for each system language, the culture the game picks
// for it (the first specific culture whose English name contains the language's name), and English,
// with their names and number symbols, in ICU's order so that lookups pick the same culture.
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/detail/CultureCatalogue.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>

namespace {

// A C++ string literal of UTF-8 text, every byte outside printable ASCII as an octal escape.
std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (const unsigned char byte : text) {
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\') {
            out += static_cast<char>(byte);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        }
    }
    return out + "\"";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_culture_table OUTPUT\n";
        return 2;
    }
    const std::vector<engine::CultureNames> cultures = engine::SpecificCultureNames();
    std::set<std::size_t> chosen;
    for (const std::string& language : engine::SystemLanguageNames())
        for (std::size_t i = 0; i < cultures.size(); ++i)
            if (cultures[i].englishName.find(language) != std::string::npos) {
                chosen.insert(i);
                break;
            }
    std::ofstream out(argv[1]);
    out << "// Written by write_culture_table from ICU; do not edit.\nconst TableCulture kCultures[] = {\n";
    auto write = [&out](const engine::CultureNames& names) {
        engine::NumberSymbols symbols;
        std::string error;
        const bool read = engine::ReadNumberSymbols(names.localeId, symbols, error);
        out << "{{" << Literal(names.localeId) << ", " << Literal(names.name) << ", "
            << Literal(names.englishName) << "}, " << (read ? "true" : "false") << ", {{";
        for (const std::string& digit : symbols.digits)
            out << Literal(digit) << ", ";
        out << "}, " << Literal(symbols.decimalSeparator) << ", " << Literal(symbols.minusSign) << ", "
            << Literal(symbols.plusSign) << ", " << Literal(symbols.nan) << ", " << Literal(symbols.infinity)
            << "}}";
    };
    for (const std::size_t i : chosen) {
        write(cultures[i]);
        out << ",\n";
    }
    out << "};\nconst TableCulture kEnglish = ";
    write(engine::CultureNamesOf("en_US"));
    out << ";\n";
    return out ? 0 : 1;
}

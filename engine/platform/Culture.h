#pragma once
// A display culture (an ICU locale; in the browser, an entry of a table written from ICU) and the
// number formats the game shows in it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CultureNames;

class Culture {
public:
    // The locales bound to a country or region, in ICU's order; built once.
    static const std::vector<Culture>& SpecificCultures();
    // First of SpecificCultures() whose English name contains `text`; nullptr when none does.
    static const Culture* FindByEnglishNameContaining(std::string_view text);
    // "en-US", the culture to fall back on.
    static Culture English();

    const std::string& Name() const { return m_name; }               // BCP-47 tag, e.g. "fr-FR"
    const std::string& EnglishName() const { return m_englishName; } // e.g. "French (France)"

    // Decimal digits in the culture's digits and minus sign, without group separators.
    std::string FormatInteger(std::int64_t value) const;
    // General format of a float: at most 7 significant digits, trailing zeros and a bare separator
    // dropped, scientific ("1.234568E+07", "1E-05") when the decimal exponent is >= 7 or <= -5.
    std::string FormatGeneral(float value) const;
    const std::string& DecimalSeparator() const;

private:
    struct Symbols; // the culture's number symbols, read on first use and shared by copies

    explicit Culture(const CultureNames& names);
    const Symbols& GetSymbols() const;

    std::string m_localeId;
    std::string m_name;
    std::string m_englishName;
    std::shared_ptr<Symbols> m_symbols;
};

} // namespace engine

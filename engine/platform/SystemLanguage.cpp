/*
 * Maps a POSIX-style locale name to an English language name. The environment lookup picks one
 * variable and hands its value to SystemLanguageFromLocaleName, which cuts off the language code,
 * lowercases it and searches a table. Chinese leaves that path early, since its name also depends
 * on the region or script that follows the code. The list of names is kept by hand beside the
 * table, so a language added to one must be added to the other, or a detected name would fail
 * IsSystemLanguageName.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

// ISO 639 codes (with the retired ones some systems still report) and their language.
constexpr std::pair<std::string_view, std::string_view> kLanguageByCode[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"zh", "Chinese"},       {"cs", "Czech"},
    {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},
    {"fo", "Faroese"},       {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},        {"is", "Icelandic"},
    {"id", "Indonesian"},    {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},    {"nb", "Norwegian"},
    {"nn", "Norwegian"},     {"no", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"ru", "Russian"},       {"sh", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"sr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},        {"sl", "Slovenian"},
    {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},          {"tr", "Turkish"},
    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},    {"hu", "Hungarian"},     {"hi", "Hindi"},
};

// ASCII codes compare equal whatever their case. The lambda takes unsigned char because
// std::tolower is undefined for negative values, which a plain char may hold.
std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Chinese is told apart by region or script: TW, HK, MO and Hant are traditional, CN, SG and Hans simplified.
std::string_view ChineseVariant(std::string_view subtags) {
    // Drops the codeset and modifier, so "_TW.UTF-8" becomes "_TW". The min turns npos, when
    // neither is present, into the full length.
    subtags = subtags.substr(0, std::min(subtags.find_first_of(".@"), subtags.size()));
    // The first telling subtag decides: "_Hant_HK" stops at "hant", and "-Hans-HK" is simplified
    // despite its region.
    while (!subtags.empty()) {
        subtags.remove_prefix(1); // the "_" or "-" in front of each subtag
        const std::size_t end = std::min(subtags.find_first_of("_-"), subtags.size());
        const std::string subtag = Lowercase(subtags.substr(0, end));
        if (subtag == "tw" || subtag == "hk" || subtag == "mo" || subtag == "hant")
            return "ChineseTraditional";
        if (subtag == "cn" || subtag == "sg" || subtag == "hans") return "ChineseSimplified";
        // Leaves the next separator in front, as the start of the loop expects.
        subtags.remove_prefix(end);
    }
    // No telling subtag, as in plain "zh" or "zh_CN" without its region.
    return "Chinese";
}

} // namespace

// Built on first use and kept for the whole run, so callers may hold on to the reference.
const std::vector<std::string>& SystemLanguageNames() {
    static const std::vector<std::string> names = {
        "Afrikaans",
        "Arabic",
        "Basque",
        "Belarusian",
        "Bulgarian",
        "Catalan",
        "Chinese",
        "Czech",
        "Danish",
        "Dutch",
        "English",
        "Estonian",
        "Faroese",
        "Finnish",
        "French",
        "German",
        "Greek",
        "Hebrew",
        "Icelandic",
        "Indonesian",
        "Italian",
        "Japanese",
        "Korean",
        "Latvian",
        "Lithuanian",
        "Norwegian",
        "Polish",
        "Portuguese",
        "Romanian",
        "Russian",
        "SerboCroatian",
        "Slovak",
        "Slovenian",
        "Spanish",
        "Swedish",
        "Thai",
        "Turkish",
        "Ukrainian",
        "Vietnamese",
        "ChineseSimplified",
        "ChineseTraditional",
        "Hungarian",
        "Hindi",
        "Unknown",
    };
    return names;
}

bool IsSystemLanguageName(std::string_view name) {
    const auto& names = SystemLanguageNames();
    // The match is exact, case included: "French" passes, "french" does not.
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string SystemLanguageFromLocaleName(std::string_view localeName) {
    // "language[_territory][.codeset][@modifier]"; some systems write "-" for "_".
    const std::size_t codeEnd = std::min(localeName.find_first_of("_-.@"), localeName.size());
    // For "fr_FR.UTF-8" the code ends at 2 and gives "fr"; "C.UTF-8" gives "c" and so English
    // below.
    const std::string code = Lowercase(localeName.substr(0, codeEnd));
    if (code.empty() || code == "c" || code == "posix") return "English";
    // Must come before the table search, whose single "zh" entry would hide the variant. The
    // remainder keeps its leading separator, which ChineseVariant strips.
    if (code == "zh") return std::string(ChineseVariant(localeName.substr(codeEnd)));
    for (const auto& [isoCode, language] : kLanguageByCode) {
        // Whole codes are compared, so "fil" does not match "fi" and ends as "Unknown".
        if (isoCode == code) return std::string(language);
    }
    return "Unknown";
}

std::string SystemLanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first non-empty one settles the answer even when
        // its language has no name: LC_ALL=eo gives "Unknown" whatever LANG says.
        if (value != nullptr && *value != '\0') return SystemLanguageFromLocaleName(value);
    }
    return "English";
}

} // namespace engine

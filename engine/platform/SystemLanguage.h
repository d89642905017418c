#pragma once
// The system language as an English language name ("French", "ChineseSimplified", "Unknown", ...).

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Every name the system language can take, "Unknown" last.
const std::vector<std::string>& SystemLanguageNames();

// True for one of SystemLanguageNames() (validates `--language NAME`).
bool IsSystemLanguageName(std::string_view name);

// The language of a POSIX locale name such as "fr_FR.UTF-8": "English" for "C", "POSIX" or empty,
// "Unknown" for a language without a name.
std::string SystemLanguageFromLocaleName(std::string_view localeName);

// The language of the first non-empty of LC_ALL, LC_MESSAGES and LANG.
std::string SystemLanguageFromEnvironment();

} // namespace engine

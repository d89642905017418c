/*
 * Checks how a locale name such as "fr_FR.UTF-8" becomes one of a fixed set of language names, and
 * which environment variable supplies the locale. The first test feeds names straight to the
 * mapping, the second checks the set of names itself, and the third goes through the process
 * environment. A locale without a match gives "Unknown", while an empty or missing one gives
 * "English".
 */
#include "engine/platform/SystemLanguage.h"

#include "support/engine/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using testing_support::ScopedEnvironment;

struct LocaleCase {
    const char* locale;
    const char* language;
};

TEST(SystemLanguageTest, MapsLocaleNamesToLanguages) {
    // The encoding after the dot and the modifier after the at sign do not affect the result, nor
    // does letter case ("FR_fr"). For Chinese the region or script picks the variant, and a bare
    // "zh" stays "Chinese". Older codes such as "iw" and "sh" are mapped too.
    const LocaleCase cases[] = {
        {"fr_FR.UTF-8", "French"},
        {"de_DE@euro", "German"},
        {"pt_BR", "Portuguese"},
        {"en_US.UTF-8", "English"},
        {"C", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"", "English"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh_TW.Big5", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"zh.UTF-8", "Chinese"},
        {"sh", "SerboCroatian"},
        {"hr_HR", "SerboCroatian"},
        {"sr_RS@latin", "SerboCroatian"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"nn_NO", "Norwegian"},
        {"no", "Norwegian"},
        {"he_IL", "Hebrew"},
        {"iw_IL", "Hebrew"},
        {"hu_HU", "Hungarian"},
        {"hi_IN", "Hindi"},
        {"eu_ES", "Basque"},
        {"FR_fr", "French"},
        {"xx_YY", "Unknown"},
        {"tlh", "Unknown"},
        {"ga_IE", "Unknown"},
    };
    for (const auto& [locale, language] : cases) {
        SCOPED_TRACE(locale);
        const std::string mapped = engine::SystemLanguageFromLocaleName(locale);
        EXPECT_EQ(mapped, language);
        // Holds for "Unknown" as well, so callers can treat each result here as a valid name.
        EXPECT_TRUE(engine::IsSystemLanguageName(mapped));
    }
}

TEST(SystemLanguageTest, KnowsExactlyTheLanguageNames) {
    EXPECT_EQ(engine::SystemLanguageNames().size(), 44u);
    EXPECT_TRUE(engine::IsSystemLanguageName("French"));
    EXPECT_TRUE(engine::IsSystemLanguageName("SerboCroatian"));
    EXPECT_TRUE(engine::IsSystemLanguageName("Unknown"));
    // Unlike locale names, language names are matched with their exact case.
    EXPECT_FALSE(engine::IsSystemLanguageName("french"));
    EXPECT_FALSE(engine::IsSystemLanguageName("Klingon"));
    EXPECT_FALSE(engine::IsSystemLanguageName(""));
}

struct EnvironmentCase {
    // No value and an empty string are separate cases, and both must pass the choice on to the
    // next variable.
    std::optional<std::string> lcAll;
    std::optional<std::string> lcMessages;
    std::optional<std::string> lang;
    const char* language;
};

TEST(SystemLanguageTest, ReadsTheFirstNonEmptyLocaleVariable) {
    // Made before the first Set, because the loop overwrites these variables for the whole
    // process.
    const ScopedEnvironment restore({"LC_ALL", "LC_MESSAGES", "LANG"});
    const EnvironmentCase cases[] = {
        {"de_DE.UTF-8", "fr_FR", "es_ES", "German"},  {"", "fr_FR", "es_ES", "French"},
        {std::nullopt, "", "es_ES", "Spanish"},       {std::nullopt, std::nullopt, "ja_JP.UTF-8", "Japanese"},
        {std::nullopt, std::nullopt, "C", "English"}, {std::nullopt, std::nullopt, std::nullopt, "English"},
    };
    // In the second case LC_ALL is empty, so LC_MESSAGES decides and "fr_FR" gives French,
    // although LANG says Spanish.
    for (const auto& [lcAll, lcMessages, lang, language] : cases) {
        ScopedEnvironment::Set("LC_ALL", lcAll);
        ScopedEnvironment::Set("LC_MESSAGES", lcMessages);
        ScopedEnvironment::Set("LANG", lang);
        EXPECT_EQ(engine::SystemLanguageFromEnvironment(), language);
    }
}

} // namespace

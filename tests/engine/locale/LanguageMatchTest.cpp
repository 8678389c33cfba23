/*
 * Checks how the system's locale names become language tags, and how a list of preferred locales
 * picks one of the game's languages. Both tests run tables of inputs with the expected result
 * beside each.
 */
#include <gtest/gtest.h>

#include "engine/locale/LanguageMatch.h"

using engine::MatchLanguage;
using engine::NormalizeLocale;

namespace {

const std::vector<std::string> kGame = {"en", "de", "fr", "pt-BR", "ru"};

TEST(LanguageMatchTest, SystemLocalesAreReadAsTheSystemsWriteThem) {
    // The encoding after "." and the modifier after "@" are dropped, underscores become hyphens
    // and each part gets its usual case. Names that give no language, such as "C" or a single
    // letter, yield an empty tag.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de-DE"},
        {"pt-br", "pt-BR"},
        {"EN", "en"},
        {"en_US@euro", "en-US"},
        {"zh_hant_tw", "zh-Hant-TW"},
        {"es-419", "es-419"},
        {"C", ""},
        {"POSIX", ""},
        {"C.UTF-8", ""},
        {"", ""},
        {"1x", ""},
        {"d", ""},
    };
    for (const auto& [locale, tag] : cases) EXPECT_EQ(NormalizeLocale(locale), tag) << locale;
}

TEST(LanguageMatchTest, TheFirstLocaleTheGameSpeaksWins) {
    struct Case {
        std::vector<std::string> preferred;
        const char* expected;
    };
    // Preferences are tried in order, and one that yields no language is passed over: "C" gives
    // way to the Russian locale after it.
    const Case cases[] = {
        {{"de_AT.UTF-8", "en_US"}, "de"},  // a region the game lacks: its language
        {{"pt_PT", "en"}, "pt-BR"},        // the game's only Portuguese
        {{"pt-BR"}, "pt-BR"},
        {{"ja_JP", "fr_CA"}, "fr"},  // the first the game has, not the first given
        {{"ja", "ko"}, "en"},        // none: the fallback
        {{"C", "ru_RU.KOI8-R"}, "ru"},
        {{}, "en"},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchLanguage(c.preferred, kGame, "en"), c.expected);
}

}  // namespace

// Plural forms of counts, worked out from each language's grammar (the
// common locale data's rules for whole numbers), not from the code.

#include <gtest/gtest.h>

#include "engine/locale/PluralRules.h"

using engine::PluralCategory;
using engine::PluralFor;

namespace {

constexpr PluralCategory One = PluralCategory::One, Few = PluralCategory::Few, Many = PluralCategory::Many,
                         Other = PluralCategory::Other;

struct Case {
    const char* language;
    int64_t count;
    PluralCategory expected;
};

TEST(PluralRulesTest, EachLanguagePicksTheFormItsGrammarWants) {
    const Case cases[] = {
        // English, German, Turkish: one for exactly 1.
        {"en", 0, Other},
        {"en", 1, One},
        {"en", 2, Other},
        {"en", 11, Other},
        {"en", 21, Other},
        {"en", -1, One},
        {"de", 1, One},
        {"de", 3, Other},
        {"tr", 1, One},
        {"tr", 5, Other},
        // French and Brazilian Portuguese take 0 as one; whole millions take "many" ("1 million de").
        {"fr", 0, One},
        {"fr", 1, One},
        {"fr", 2, Other},
        {"fr", 1'000'000, Many},
        {"fr", 2'000'000, Many},
        {"fr", 1'000'001, Other},
        {"pt-BR", 0, One},
        {"pt-BR", 1, One},
        {"pt-BR", 2, Other},
        {"pt-BR", 3'000'000, Many},
        // Spanish and Italian: 0 is plural.
        {"es", 0, Other},
        {"es", 1, One},
        {"es", 2, Other},
        {"es", 1'000'000, Many},
        {"it", 0, Other},
        {"it", 1, One},
        {"it", 7, Other},
        {"it", 5'000'000, Many},
        // Russian: 1, 21, 101 but not 11; 2-4, 22-24 but not 12-14; the rest many.
        {"ru", 1, One},
        {"ru", 21, One},
        {"ru", 101, One},
        {"ru", 11, Many},
        {"ru", 111, Many},
        {"ru", 2, Few},
        {"ru", 4, Few},
        {"ru", 22, Few},
        {"ru", 104, Few},
        {"ru", 12, Many},
        {"ru", 14, Many},
        {"ru", 0, Many},
        {"ru", 5, Many},
        {"ru", 20, Many},
        {"ru", 1'000'000, Many},
        // Polish: only 1 itself is one; 21 is many.
        {"pl", 1, One},
        {"pl", 21, Many},
        {"pl", 2, Few},
        {"pl", 23, Few},
        {"pl", 12, Many},
        {"pl", 13, Many},
        {"pl", 0, Many},
        {"pl", 5, Many},
        {"pl", 122, Few},
        // A language without a rule counts as English does.
        {"xx", 1, One},
        {"xx", 2, Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PluralFor(c.language, c.count), c.expected) << c.language << " " << c.count;
}

}  // namespace

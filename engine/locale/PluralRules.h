#pragma once
// Which plural form a count takes in a language: the categories of the
// common locale data ("one", "few", "many", "other"), for whole numbers
// only. Each language's rule is written out in PluralRules.cpp; a language
// without one counts as English does.
//
//   PluralFor("ru", 21) == PluralCategory::One     ("21 ключ")
//   PluralFor("ru", 12) == PluralCategory::Many    ("12 ключей")
//   PluralFor("fr", 0)  == PluralCategory::One     ("0 clé")

#include <cstdint>
#include <string_view>

namespace engine {

enum class PluralCategory { Zero, One, Two, Few, Many, Other };

// The name a strings file writes the category under ("one", "few", ...).
const char* PluralCategoryName(PluralCategory category);

// `language` is a tag of the string tables ("en", "pt-BR", ...); only its
// language part counts.
PluralCategory PluralFor(std::string_view language, int64_t count);

}  // namespace engine

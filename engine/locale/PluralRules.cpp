#include "engine/locale/PluralRules.h"

namespace engine {
namespace {

// "pt-BR" -> "pt".
std::string_view LanguagePart(std::string_view tag) {
    return tag.substr(0, tag.find_first_of("-_"));
}

// Slavic "few" (2-4, 22-24, ... but not 12-14).
bool FewSlavic(uint64_t n) {
    return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14);
}

}  // namespace

const char* PluralCategoryName(PluralCategory category) {
    switch (category) {
        case PluralCategory::Zero:
            return "zero";
        case PluralCategory::One:
            return "one";
        case PluralCategory::Two:
            return "two";
        case PluralCategory::Few:
            return "few";
        case PluralCategory::Many:
            return "many";
        case PluralCategory::Other:
            return "other";
    }
    return "other";
}

PluralCategory PluralFor(std::string_view language, int64_t count) {
    // Signs do not change the form: "-1 key" is singular wherever "1 key" is.
    const uint64_t n = count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
    const std::string_view lang = LanguagePart(language);
    if (lang == "ru" || lang == "uk") {
        if (n % 10 == 1 && n % 100 != 11) return PluralCategory::One;
        return FewSlavic(n) ? PluralCategory::Few : PluralCategory::Many;
    }
    if (lang == "pl") {
        if (n == 1) return PluralCategory::One;
        return FewSlavic(n) ? PluralCategory::Few : PluralCategory::Many;
    }
    // French and Brazilian Portuguese count 0 and 1 as one; they, Spanish and
    // Italian take "many" for whole millions ("1 000 000 de pièces").
    const bool millions = n != 0 && n % 1'000'000 == 0;
    if (lang == "fr" || lang == "pt") {
        if (n <= 1) return PluralCategory::One;
        return millions ? PluralCategory::Many : PluralCategory::Other;
    }
    if (lang == "es" || lang == "it") {
        if (n == 1) return PluralCategory::One;
        return millions ? PluralCategory::Many : PluralCategory::Other;
    }
    // English, German, Turkish and the rest.
    return n == 1 ? PluralCategory::One : PluralCategory::Other;
}

}  // namespace engine

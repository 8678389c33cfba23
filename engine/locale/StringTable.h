#pragma once
// The texts of one language by key. A text may hold places for values,
// "{0}", "{1}", ... ; a counted text holds one form per plural category and
// picks the form by the count in {0}:
//
//   table.Set("extra_keys", {{PluralCategory::One, "+{0} KEY"}, {PluralCategory::Other, "+{0} KEYS"}});
//   table.Format("extra_keys", {"3"})  -> "+3 KEYS"
//
// A category a counted text lacks falls back to its "other" form.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/locale/PluralRules.h"

namespace engine {

class StringTable {
public:
    using Forms = std::map<PluralCategory, std::string>;

    StringTable() = default;
    // `language` picks the plural rule ("pl", "pt-BR", ...); `name` is the
    // language's own name for it ("Polski").
    StringTable(std::string language, std::string name)
        : language_(std::move(language)), name_(std::move(name)) {}

    const std::string& Language() const { return language_; }
    const std::string& Name() const { return name_; }

    void Set(const std::string& key, std::string text) {
        entries_[key] = Forms{{PluralCategory::Other, std::move(text)}};
    }
    // `forms` must hold PluralCategory::Other.
    void Set(const std::string& key, Forms forms) { entries_[key] = std::move(forms); }

    bool Has(const std::string& key) const { return entries_.count(key) != 0; }
    // Whether the text has forms other than "other".
    bool IsCounted(const std::string& key) const;
    std::vector<std::string> Keys() const;

    // The text of `key` with its places filled from `args`; none when the
    // key is unknown. A place without a value stays as written.
    std::optional<std::string> Format(const std::string& key, const std::vector<std::string>& args) const;
    // Every form of `key` (one for a plain text).
    const Forms* FormsOf(const std::string& key) const;

private:
    std::string language_, name_;
    std::map<std::string, Forms> entries_;
};

// "{0} of {1}" with {"3", "9"} -> "3 of 9".
std::string FillPlaces(const std::string& text, const std::vector<std::string>& args);

}  // namespace engine

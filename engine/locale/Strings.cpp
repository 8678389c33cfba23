/*
 * Keeps one process-wide state and answers text lookups from it. Install and SetLanguage choose
 * the tables, then Changed raises the revision and tells listeners. Format tries the chosen table,
 * then the English one, and finally returns the key.
 */
#include "engine/locale/Strings.h"

#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/locale/Utf8.h"

namespace engine {
namespace {

// Both table pointers point into the catalogue's own vector, so they hold only while this shared
// pointer keeps it alive; Install replaces all three together.
struct State {
    std::shared_ptr<const StringCatalogue> catalogue;
    const StringTable* table = nullptr;  // the language shown, in `catalogue`
    const StringTable* english = nullptr;
    std::string language = Strings::DEFAULT_LANGUAGE;
    uint64_t revision = 1;
    std::set<std::pair<std::string, std::string>> reported;  // (language, key)
};

State& S() {
    static State state;
    return state;
}

// Runs after the state is complete, because listeners may read it at once. Clearing the reported
// keys means a missing text is logged again after a switch away and back.
void Changed() {
    State& s = S();
    ++s.revision;
    s.reported.clear();
    Strings::onLanguageChanged.Invoke(s.language);
}

}  // namespace

const StringTable* StringCatalogue::Find(const std::string& language) const {
    for (const StringTable& table : languages)
        if (table.Language() == language) return &table;
    return nullptr;
}

std::vector<uint32_t> StringCatalogue::Codepoints() const {
    std::vector<uint32_t> out;
    std::set<uint32_t> seen;
    auto add = [&](const std::string& text) {
        for (size_t i = 0; i < text.size();) {
            const uint32_t cp = DecodeUtf8(text, i);
            // The insert succeeds only at the first sighting, which keeps the output free of
            // duplicates and in order of first use.
            if (seen.insert(cp).second) out.push_back(cp);
        }
    };
    for (const StringTable& table : languages) {
        add(table.Name());
        for (const std::string& key : table.Keys())
            for (const auto& [category, text] : *table.FormsOf(key)) add(text);
    }
    return out;
}

std::vector<std::string> StringCatalogue::Tags() const {
    std::vector<std::string> tags;
    for (const StringTable& table : languages) tags.push_back(table.Language());
    return tags;
}

void Strings::Install(std::shared_ptr<const StringCatalogue> catalogue) {
    State& s = S();
    s.catalogue = std::move(catalogue);
    s.english = s.catalogue ? s.catalogue->Find(DEFAULT_LANGUAGE) : nullptr;
    s.table = s.catalogue ? s.catalogue->Find(s.language) : nullptr;
    if (!s.table && s.catalogue) {
        // Falls to the first table, not necessarily English: with de and fr loaded and en current,
        // the language becomes de. An empty catalogue gives the default tag and leaves the table
        // null.
        s.language =
            s.catalogue->languages.empty() ? DEFAULT_LANGUAGE : s.catalogue->languages.front().Language();
        s.table = s.catalogue->Find(s.language);
    }
    Changed();
}

std::shared_ptr<const StringCatalogue> Strings::Catalogue() {
    return S().catalogue;
}
bool Strings::Installed() {
    return S().catalogue != nullptr;
}

bool Strings::SetLanguage(const std::string& language) {
    State& s = S();
    const StringTable* table = s.catalogue ? s.catalogue->Find(language) : nullptr;
    if (!table) return false;
    // Choosing the language already shown succeeds without a new revision or event.
    if (table == s.table) return true;
    s.table = table;
    s.language = language;
    Changed();
    return true;
}

const std::string& Strings::Language() {
    return S().language;
}
uint64_t Strings::Revision() {
    return S().revision;
}

std::string Strings::Format(const TextMessage& message) {
    return Format(message.key, message.args);
}

std::string Strings::Format(const std::string& key, const std::vector<std::string>& args) {
    State& s = S();
    if (s.table)
        if (auto text = s.table->Format(key, args)) return *text;
    // Only lookups that failed get here, and the insert lets each language and key pair log once
    // until the next change.
    if (s.reported.insert({s.language, key}).second) {
        if (!s.catalogue)
            Log::Warning("[Strings]: no texts are loaded; \"" + key + "\" shows as its key");
        else
            Log::Warning("[Strings]: " + s.language + " has no text \"" + key + "\"" +
                         (s.table != s.english && s.english && s.english->Has(key)
                              ? "; showing the English one"
                              : "; showing the key"));
    }
    // Skipped when English is the chosen table, since that lookup has already failed.
    if (s.english && s.table != s.english)
        if (auto text = s.english->Format(key, args)) return *text;
    return key;
}

}  // namespace engine

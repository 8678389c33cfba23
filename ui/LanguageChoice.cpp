/*
 * Picks the language at start, steps through the catalogue on request and names the current one.
 * Apply stores nothing, so a language matched from the system is matched afresh on the next run,
 * while Next stores its pick.
 */
#include "ui/LanguageChoice.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/locale/LanguageMatch.h"
#include "engine/locale/Strings.h"
#include "engine/storage/Prefs.h"

void LanguageChoice::Apply(const std::vector<std::string>& systemLocales) {
    const auto catalogue = engine::Strings::Catalogue();
    if (!catalogue) return;
    const std::vector<std::string> tags = catalogue->Tags();
    const std::string stored = engine::Prefs::GetString(LANGUAGE_KEY);
    // The unknown tag stays stored, so the warning returns each run until Next overwrites it.
    if (!stored.empty() && std::find(tags.begin(), tags.end(), stored) == tags.end())
        engine::Log::Warning("[Language]: stored language \"" + stored +
                             "\" is not one the game has; it is ignored");
    const std::string chosen =
        !stored.empty() && std::find(tags.begin(), tags.end(), stored) != tags.end()
            ? stored
            : engine::MatchLanguage(systemLocales, tags, engine::Strings::DEFAULT_LANGUAGE);
    engine::Strings::SetLanguage(chosen);
}

void LanguageChoice::Next() {
    const auto catalogue = engine::Strings::Catalogue();
    if (!catalogue || catalogue->languages.empty()) return;
    const std::vector<std::string> tags = catalogue->Tags();
    auto it = std::find(tags.begin(), tags.end(), engine::Strings::Language());
    // With the tags en, de, fr, the step from de gives fr and from fr gives en; a current language
    // not in the list also gives en. The empty check above keeps front() valid.
    const std::string next = it == tags.end() || it + 1 == tags.end() ? tags.front() : *(it + 1);
    engine::Strings::SetLanguage(next);
    engine::Prefs::SetString(LANGUAGE_KEY, next);
}

// Falls back to the bare tag when there is no catalogue or no table for the language.
std::string LanguageChoice::CurrentName() {
    const auto catalogue = engine::Strings::Catalogue();
    const engine::StringTable* table = catalogue ? catalogue->Find(engine::Strings::Language()) : nullptr;
    return table ? table->Name() : engine::Strings::Language();
}

#pragma once
// The texts a player reads, in the language chosen for the run. The
// catalogue (one StringTable per language, English among them) is handed
// in once by the host; a label holds a TextMessage (a key and its values)
// and reads it through Format, so a change of language shows on every
// label, shown or not, the next time it is read:
//
//   Strings::Install(catalogue);
//   Strings::SetLanguage("de");
//   Strings::Format({"level", {"5"}})  -> "LEVEL 5"
//
// A key the language lacks shows the English text; a key English lacks
// shows the key itself. Each such key is logged once per language.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/locale/StringTable.h"

namespace engine {

struct TextMessage {
    TextMessage(std::string key = {}, std::vector<std::string> args = {})
        : key(std::move(key)), args(std::move(args)) {}

    std::string key;
    std::vector<std::string> args;  // {0}, {1}, ...; a counted text counts {0}
};

// Every language of a game; the first is the one shown when nothing else is chosen.
struct StringCatalogue {
    std::vector<StringTable> languages;

    const StringTable* Find(const std::string& language) const;
    std::vector<std::string> Tags() const;
    // Every character of every text and language name, each once, in order of first use.
    std::vector<uint32_t> Codepoints() const;
};

class Strings {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "en";

    // Raised after the language (or the catalogue) changed, with the new tag.
    inline static Event<const std::string&> onLanguageChanged;

    // Replaces the catalogue; the language stays when the new one has it,
    // else it becomes the default. nullptr leaves none: keys show as themselves.
    static void Install(std::shared_ptr<const StringCatalogue> catalogue);
    static std::shared_ptr<const StringCatalogue> Catalogue();
    static bool Installed();

    // False (and nothing changes) for a tag the catalogue lacks.
    static bool SetLanguage(const std::string& language);
    static const std::string& Language();
    // Counts up on every change of language or catalogue.
    static uint64_t Revision();

    static std::string Format(const TextMessage& message);
    static std::string Format(const std::string& key, const std::vector<std::string>& args = {});
};

}  // namespace engine

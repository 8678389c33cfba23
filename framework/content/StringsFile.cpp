/*
 * Turns JSON language files into string tables and checks each language against English.
 * ReadStringsDirectory lists and sorts the files, then passes each through ReadStringsFile to
 * ParseStringsFile, where a ContentReader checks the fields and ReadEntry fills the table. The
 * comparison with English waits until the whole catalogue is loaded. A bad entry costs only
 * itself, and the problem counts are summed on the way up.
 */
#include "framework/content/StringsFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/locale/Strings.h"
#include "framework/content/ContentReader.h"

namespace Zandrel {
namespace {

using Json = ContentReader::Json;
constexpr const char* kPrefix = "[Strings]";

// Takes 1 to 64 characters. The ranges are spelled out so the result does not depend on the
// locale: "extra_keys" passes, "Level" fails on its capital.
bool GoodKey(const std::string& key) {
    if (key.empty() || key.size() > 64) return false;
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    });
}

// Tries each category's own name; `out` is left untouched when none matches.
bool CategoryOf(const std::string& name, engine::PluralCategory& out) {
    for (auto c :
         {engine::PluralCategory::Zero, engine::PluralCategory::One, engine::PluralCategory::Two,
          engine::PluralCategory::Few, engine::PluralCategory::Many, engine::PluralCategory::Other}) {
        if (name == engine::PluralCategoryName(c)) {
            out = c;
            return true;
        }
    }
    return false;
}

// Stores an entry with one Set once it is known to be usable, so an entry that is left out puts
// nothing in the table.
void ReadEntry(ContentReader& r, engine::StringTable& table, const std::string& key, const Json& value) {
    const std::string where = ContentReader::Join("strings", key);
    if (!GoodKey(key)) {
        r.Error(where, "a key is lower-case letters, digits, '.' and '_'; left out");
        return;
    }
    if (value.is_string()) {
        table.Set(key, value.get<std::string>());
        return;
    }
    if (!value.is_object()) {
        r.Error(where, "a text or an object of plural forms expected; left out");
        return;
    }
    // A bad form is dropped alone and the rest are kept: {"one": 5, "other": "x"} still stores
    // "other".
    engine::StringTable::Forms forms;
    for (const auto& [name, form] : value.get_ref<const Json::object_t&>()) {
        engine::PluralCategory category{};
        if (!CategoryOf(name, category)) {
            r.Warning(ContentReader::Join(where, name),
                      "not a plural category (zero, one, two, few, many, other), ignored");
        } else if (!form.is_string()) {
            r.Warning(ContentReader::Join(where, name), "a text expected, ignored");
        } else {
            forms[category] = form.get<std::string>();
        }
    }
    // Tested after the loop, so an "other" whose value was not a text counts as absent too.
    if (!forms.count(engine::PluralCategory::Other)) {
        r.Error(where, "no \"other\" form; left out");
        return;
    }
    table.Set(key, std::move(forms));
}

// The places ({0}, {1}, ...) a text uses, over all its forms.
std::set<std::string> Places(const engine::StringTable::Forms& forms) {
    // A set, so order and repetition do not matter. The distance limit of 3 allows two characters
    // between the braces: "{0}" (distance 2) and "{12}" (3) count, "{name}" (5) is taken as plain
    // text. As the forms are pooled, a "one" form may leave out {0} if another form has it.
    std::set<std::string> places;
    for (const auto& [category, text] : forms)
        for (size_t i = text.find('{'); i != std::string::npos; i = text.find('{', i + 1))
            if (const size_t close = text.find('}', i); close != std::string::npos && close - i <= 3)
                places.insert(text.substr(i, close - i + 1));
    return places;
}

// The problems of `table` measured against English.
int CompareWithEnglish(const engine::StringTable& english, const engine::StringTable& table,
                       const std::string& path) {
    int problems = 0;
    // These lines go straight to the log, not through a ContentReader, so they are counted here by
    // hand.
    auto line = [&](const std::string& key, const std::string& what) {
        engine::Log::Warning(std::string(kPrefix) + ": " + path + ": strings." + key + ": " + what);
        ++problems;
    };
    for (const std::string& key : english.Keys()) {
        // Has must come first: the result of FormsOf is dereferenced in the next test.
        if (!table.Has(key))
            line(key, "missing; the English text shows");
        else if (Places(*table.FormsOf(key)) != Places(*english.FormsOf(key)))
            line(key, "its places ({0}, ...) differ from the English text's");
    }
    for (const std::string& key : table.Keys())
        if (!english.Has(key)) line(key, "no such text in English; never shown");
    return problems;
}

}  // namespace

StringsFile ParseStringsFile(std::string_view text, const std::string& path) {
    ContentReader r(kPrefix, path);
    StringsFile file;
    std::optional<Json> doc = r.ParseDocument(text);
    if (!doc) {
        // At least one problem, so a document that could not be parsed never looks like a good
        // file, whatever the reader counted.
        file.problems = std::max(r.problems, 1);
        return file;
    }
    r.OnlyKnown(*doc, "", {"language", "name", "strings"});
    std::string language, name;
    // Reading goes on without a tag, so the problems in the strings are logged in the same run;
    // ReadStringsDirectory then leaves the table out.
    if (!r.String(*doc, "", "language", language) || language.empty())
        r.Error("language", "a language tag is required");
    r.String(*doc, "", "name", name);
    // Built before the entries are read, because ReadEntry fills it. Without a name the tag stands
    // in: "pl" is then named "pl".
    file.table = engine::StringTable(language, name.empty() ? language : name);
    if (const Json* strings = r.Object(*doc, "", "strings", true))
        for (const auto& [key, value] : strings->get_ref<const Json::object_t&>())
            ReadEntry(r, file.table, key, value);
    // Taken last, to include what ReadEntry logged.
    file.problems = r.problems;
    return file;
}

StringsFile ReadStringsFile(const std::string& path) {
    // Binary, so the parser gets the file's bytes without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error(std::string(kPrefix) + ": " + path + ": cannot be opened");
        return {{}, 1};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseStringsFile(text.str(), path);
}

StringsDirectory ReadStringsDirectory(const std::string& directory) {
    StringsDirectory out;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With an error code, a directory that cannot be opened gives an empty loop instead of an
    // exception, and the failure is picked up below.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (error) {
        engine::Log::Error(std::string(kPrefix) + ": " + directory + ": cannot be read (" + error.message() +
                           ")");
        ++out.problems;
        return out;
    }
    // Directory order is unspecified, so sorting makes the catalogue's order repeatable: pl,
    // English, de become English, de, pl.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        const bool ae = a.stem() == engine::Strings::DEFAULT_LANGUAGE,
                   be = b.stem() == engine::Strings::DEFAULT_LANGUAGE;
        return ae != be ? ae : a.stem().string() < b.stem().string();
    });
    for (const auto& path : files) {
        StringsFile file = ReadStringsFile(path.string());
        // Added before the checks that skip a file, so one left out of the catalogue still counts.
        out.problems += file.problems;
        // The read has already logged a missing tag; a second line would count it twice.
        if (file.table.Language().empty()) continue;
        // Stems are unique among the .json files of one directory, so this match also keeps two
        // tables from sharing a tag.
        if (file.table.Language() != path.stem().string()) {
            engine::Log::Error(std::string(kPrefix) + ": " + path.string() + ": language: \"" +
                               file.table.Language() + "\" in a file named for \"" + path.stem().string() +
                               "\"; left out");
            ++out.problems;
            continue;
        }
        out.catalogue.languages.push_back(std::move(file.table));
    }
    // Looked up only after the last push_back, which could move the tables and leave this pointer
    // dangling.
    const engine::StringTable* english = out.catalogue.Find(engine::Strings::DEFAULT_LANGUAGE);
    if (!english) {
        engine::Log::Error(std::string(kPrefix) + ": " + directory + ": no English texts (" +
                           engine::Strings::DEFAULT_LANGUAGE + ".json); keys show as themselves");
        ++out.problems;
        return out;
    }
    // English is skipped by address. The path can be rebuilt from the tag because the tag was
    // checked against the file's stem.
    for (const engine::StringTable& table : out.catalogue.languages)
        if (&table != english)
            out.problems += CompareWithEnglish(*english, table, directory + "/" + table.Language() + ".json");
    return out;
}

}  // namespace Zandrel

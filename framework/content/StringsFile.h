#pragma once
// The texts of one language, as content/strings/<tag>.json holds them:
//
//   {
//     "language": "pl",
//     "name": "Polski",
//     "strings": {
//       "level": "POZIOM {0}",
//       "extra_keys": {"one": "+{0} KLUCZ", "few": "+{0} KLUCZE", "many": "+{0} KLUCZY", "other": "+{0}
//       KLUCZA"}
//     }
//   }
//
// A text is a string, or for a count (in {0}) an object of its plural forms
// by category ("zero", "one", "two", "few", "many", "other"; "other" is
// required). A bad entry is logged with the file and the key and left out.

#include <string>
#include <string_view>

#include "engine/locale/StringTable.h"
#include "engine/locale/Strings.h"

namespace Zandrel {

struct StringsFile {
    engine::StringTable table;
    int problems = 0;
};

StringsFile ReadStringsFile(const std::string& path);
StringsFile ParseStringsFile(std::string_view text, const std::string& path);

// Every language file of `directory` (<tag>.json), English first, then by
// tag. Each language is checked against English: a key English lacks, a
// key it lacks or a text whose places ({0}, ...) differ from the English
// text's is logged. `problems` counts every logged line.
struct StringsDirectory {
    engine::StringCatalogue catalogue;
    int problems = 0;
};
StringsDirectory ReadStringsDirectory(const std::string& directory);

}  // namespace Zandrel

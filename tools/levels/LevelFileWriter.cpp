/*
 * Lays out the JSON by hand to control its line breaks, leaving nlohmann::json to quote and escape
 * each row; separators go before items, so no trailing comma appears.
 */
#include "tools/levels/LevelFileWriter.h"

#include <nlohmann/json.hpp>
#include <ostream>

void WriteLevelFile(std::ostream& out, const std::vector<std::vector<std::string>>& levels) {
    out << "{\n  \"levels\": [";
    for (size_t i = 0; i < levels.size(); ++i) {
        out << (i == 0 ? "\n" : ",\n") << "    {\"rows\": [";
        const auto& rows = levels[i];
        for (size_t r = 0; r < rows.size(); ++r)
            out << (r == 0 ? "\n" : ",\n") << "      " << nlohmann::json(rows[r]).dump();
        out << "\n    ]}";
    }
    out << "\n  ]\n}\n";
}

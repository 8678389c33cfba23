/*
 * Finds the forms of a key, picks one by the count and fills in its places. Format starts from the
 * "other" form and changes it only when the first argument reads as a number and the text has that
 * number's category.
 */
#include "engine/locale/StringTable.h"

#include <charconv>

namespace engine {

bool StringTable::IsCounted(const std::string& key) const {
    const Forms* forms = FormsOf(key);
    return forms && forms->size() > 1;
}

std::vector<std::string> StringTable::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, forms] : entries_) keys.push_back(key);
    return keys;
}

// The pointer is into the table itself; a later Set of the same key changes what it shows.
const StringTable::Forms* StringTable::FormsOf(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

std::optional<std::string> StringTable::Format(const std::string& key,
                                               const std::vector<std::string>& args) const {
    const Forms* forms = FormsOf(key);
    if (!forms) return std::nullopt;
    auto form = forms->find(PluralCategory::Other);
    if (forms->size() > 1 && !args.empty()) {
        int64_t count = 0;
        const std::string& n = args.front();
        // from_chars takes no leading plus, so it is stepped over: "+3" counts as 3.
        const char* begin = n.data() + (!n.empty() && n.front() == '+' ? 1 : 0);
        if (std::from_chars(begin, n.data() + n.size(), count).ec == std::errc())
            if (auto f = forms->find(PluralFor(language_, count)); f != forms->end()) form = f;
    }
    if (form == forms->end()) return std::nullopt;
    return FillPlaces(form->second, args);
}

std::string FillPlaces(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            const size_t close = text.find('}', i);
            size_t index = 0;
            // Allows one or two digits, and the number must reach right up to the brace. Anything
            // else copies just the '{' and goes on from the next character, so "{{0}" with "3"
            // gives "{3".
            if (close != std::string::npos && close > i + 1 && close - i <= 3 &&
                std::from_chars(text.data() + i + 1, text.data() + close, index).ptr == text.data() + close &&
                index < args.size()) {
                // The value is not searched for places itself: a "{1}" inside an argument stays as
                // it is.
                out += args[index];
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace engine

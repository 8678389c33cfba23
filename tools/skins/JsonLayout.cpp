/*
 * Lays out JSON by recursion: Write renders a value with OneLine and keeps that form if it fits,
 * otherwise it opens the container and calls itself for each entry, two spaces deeper. The column
 * handed down makes the width count the indentation and key already on the line. Members keep
 * their order because the type is ordered_json.
 */
#include "tools/skins/JsonLayout.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

std::string OneLine(const Json& v) {
    if (v.is_array()) {
        std::string out = "[";
        for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + OneLine(v[i]);
        return out + "]";
    }
    if (v.is_object()) {
        std::string out = "{";
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            // dump() quotes and escapes the key; wrapping it in Json is what makes it a JSON
            // string.
            out += (first ? "" : ", ") + Json(it.key()).dump() + ": " + OneLine(it.value());
            first = false;
        }
        return out + "}";
    }
    return v.dump();
}

// A record of plain values, such as a placed prop or a leaf node.
bool Flat(const Json& v) {
    // An array of plain values, such as a position, still counts as flat; one holding further
    // containers does not.
    for (const Json& e : v) {
        if (e.is_object()) return false;
        if (e.is_array())
            for (const Json& x : e)
                if (x.is_structured()) return false;
    }
    return true;
}

// `column` is where the value starts on its line; `indent` that line's indentation.
void Write(const Json& v, size_t indent, size_t column, size_t width, std::string& out) {
    const std::string line = OneLine(v);
    // A flat object stays on one line even beyond the width. The comma that may follow is not
    // counted.
    if (!v.is_structured() || v.empty() || column + line.size() <= width || (v.is_object() && Flat(v))) {
        out += line;
        return;
    }
    const std::string inner(indent + 2, ' ');
    const bool object = v.is_object();
    out += object ? "{\n" : "[\n";
    size_t i = 0;
    for (auto it = v.begin(); it != v.end(); ++it, ++i) {
        out += inner;
        size_t at = inner.size();
        if (object) {
            const std::string key = Json(it.key()).dump() + ": ";
            out += key;
            at += key.size();
        }
        Write(it.value(), indent + 2, at, width, out);
        out += i + 1 < v.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + (object ? "}" : "]");
}

}  // namespace

std::string LayOutJson(const Json& value, size_t width) {
    std::string out;
    Write(value, 0, 0, width, out);
    return out + "\n";
}

#include "framework/content/ContentReader.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace Zandrel {
namespace {

std::string Show(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

std::optional<ContentReader::Json> ContentReader::ReadDocument() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        ++problems;
        engine::Log::Error(prefix_ + ": " + file_ + ": cannot be opened");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseDocument(text.str());
}

std::optional<ContentReader::Json> ContentReader::ParseDocument(std::string_view text) {
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::parse_error& e) {
        Error("file", std::string("not valid JSON: ") + e.what());
        return std::nullopt;
    }
    if (!doc.is_object()) {
        Error("file", "expected an object at the top");
        return std::nullopt;
    }
    return doc;
}

void ContentReader::Line(bool error, const std::string& where, const std::string& what) {
    ++problems;
    const std::string line = prefix_ + ": " + file_ + ": " + where + ": " + what;
    if (error)
        engine::Log::Error(line);
    else
        engine::Log::Warning(line);
}

void ContentReader::Error(const std::string& where, const std::string& what) { Line(true, where, what); }
void ContentReader::Warning(const std::string& where, const std::string& what) { Line(false, where, what); }

void ContentReader::OnlyKnown(const Json& obj, const std::string& where, std::initializer_list<const char*> known) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool found = false;
        for (const char* k : known) found = found || it.key() == k;
        if (!found) Warning(Join(where, it.key()), "unknown field, ignored");
    }
}

void ContentReader::Number(const Json& obj, const std::string& where, const char* key, float& out, float lo,
                           float hi) {
    if (!obj.contains(key)) return;
    const Json& v = obj[key];
    const std::string at = Join(where, key);
    if (!v.is_number()) {
        Error(at, "expected a number, got " + std::string(v.type_name()) + "; kept " + Show(out));
        return;
    }
    const double d = v.get<double>();
    if (!(d >= lo && d <= hi)) {
        Error(at, v.dump() + " is outside " + Show(lo) + " to " + Show(hi) + "; kept " + Show(out));
        return;
    }
    out = static_cast<float>(d);
}

void ContentReader::Integer(const Json& obj, const std::string& where, const char* key, int32_t& out, int32_t lo,
                            int32_t hi) {
    if (!obj.contains(key)) return;
    const Json& v = obj[key];
    const std::string at = Join(where, key);
    if (!v.is_number_integer()) {
        Error(at, "expected a whole number, got " + v.dump() + "; kept " + std::to_string(out));
        return;
    }
    const int64_t i = v.get<int64_t>();
    if (i < lo || i > hi) {
        Error(at, v.dump() + " is outside " + std::to_string(lo) + " to " + std::to_string(hi) + "; kept " +
                      std::to_string(out));
        return;
    }
    out = static_cast<int32_t>(i);
}

void ContentReader::Flag(const Json& obj, const std::string& where, const char* key, bool& out) {
    if (!obj.contains(key)) return;
    if (!obj[key].is_boolean()) {
        Error(Join(where, key), "expected true or false, got " + obj[key].dump() + "; kept " +
                                    (out ? "true" : "false"));
        return;
    }
    out = obj[key].get<bool>();
}

void ContentReader::String(const Json& obj, const std::string& where, const char* key, std::string& out) {
    if (!obj.contains(key)) return;
    if (!obj[key].is_string()) {
        Error(Join(where, key), "expected a text, got " + obj[key].dump() + "; kept \"" + out + "\"");
        return;
    }
    out = obj[key].get<std::string>();
}

void ContentReader::ChoiceOf(const Json& obj, const std::string& where, const char* key, int& out,
                             const char* const* names, size_t count) {
    if (!obj.contains(key)) return;
    const Json& v = obj[key];
    if (v.is_string())
        for (size_t i = 0; i < count; ++i)
            if (v.get<std::string>() == names[i]) {
                out = static_cast<int>(i);
                return;
            }
    std::string choices;
    for (size_t i = 0; i < count; ++i) choices += std::string(i ? ", " : "") + names[i];
    const std::string kept = out >= 0 && static_cast<size_t>(out) < count ? names[out] : "?";
    Error(Join(where, key), v.dump() + " is not one of " + choices + "; kept " + kept);
}

const ContentReader::Json* ContentReader::Object(const Json& obj, const std::string& where, const char* key,
                                                 bool required) {
    if (!obj.contains(key)) {
        if (required) Error(Join(where, key), "missing");
        return nullptr;
    }
    if (!obj[key].is_object()) {
        Error(Join(where, key), "expected an object, got " + std::string(obj[key].type_name()));
        return nullptr;
    }
    return &obj[key];
}

const ContentReader::Json* ContentReader::Array(const Json& obj, const std::string& where, const char* key,
                                                bool required) {
    if (!obj.contains(key)) {
        if (required) Error(Join(where, key), "missing");
        return nullptr;
    }
    if (!obj[key].is_array()) {
        Error(Join(where, key), "expected an array, got " + std::string(obj[key].type_name()));
        return nullptr;
    }
    return &obj[key];
}

std::string ContentReader::Join(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

}  // namespace Zandrel

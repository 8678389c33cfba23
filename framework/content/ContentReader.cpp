#include "framework/content/ContentReader.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace Zandrel {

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
    } catch (const Json::exception& e) {
        // Any failure of the parser, a number out of range included.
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

bool ContentReader::Number(const Json& obj, const std::string& where, const char* key, float& out, float lo,
                           float hi) {
    if (!obj.contains(key)) return false;
    const Json& v = obj[key];
    const std::string at = Join(where, key);
    if (!v.is_number()) {
        Error(at, "expected a number, got " + std::string(v.type_name()) + "; kept " + Show(out));
        return false;
    }
    const double d = v.get<double>();
    if (!(d >= lo && d <= hi)) {
        Error(at, v.dump() + " is outside " + Show(lo) + " to " + Show(hi) + "; kept " + Show(out));
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool ContentReader::Integer(const Json& obj, const std::string& where, const char* key, int32_t& out, int32_t lo,
                            int32_t hi) {
    if (!obj.contains(key)) return false;
    const Json& v = obj[key];
    const std::string at = Join(where, key);
    if (!v.is_number_integer()) {
        Error(at, "expected a whole number, got " + v.dump() + "; kept " + std::to_string(out));
        return false;
    }
    const int64_t i = v.get<int64_t>();
    if (i < lo || i > hi) {
        Error(at, v.dump() + " is outside " + std::to_string(lo) + " to " + std::to_string(hi) + "; kept " +
                      std::to_string(out));
        return false;
    }
    out = static_cast<int32_t>(i);
    return true;
}

bool ContentReader::Flag(const Json& obj, const std::string& where, const char* key, bool& out) {
    if (!obj.contains(key)) return false;
    if (!obj[key].is_boolean()) {
        Error(Join(where, key), "expected true or false, got " + obj[key].dump() + "; kept " +
                                    (out ? "true" : "false"));
        return false;
    }
    out = obj[key].get<bool>();
    return true;
}

bool ContentReader::String(const Json& obj, const std::string& where, const char* key, std::string& out) {
    if (!obj.contains(key)) return false;
    if (!obj[key].is_string()) {
        Error(Join(where, key), "expected a text, got " + obj[key].dump() + "; kept \"" + out + "\"");
        return false;
    }
    out = obj[key].get<std::string>();
    return true;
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

bool ContentReader::Color(const Json& obj, const std::string& where, const char* key, engine::ColorRGBA& out) {
    if (!obj.contains(key)) return false;
    const Json& v = obj[key];
    const auto color = v.is_string() ? ParseColor(v.get<std::string>()) : std::nullopt;
    if (!color) {
        Error(Join(where, key), "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + v.dump() + "; kept " +
                                    FormatColor(out));
        return false;
    }
    out = *color;
    return true;
}

template <size_t N>
bool ContentReader::Numbers(const Json& obj, const std::string& where, const char* key, float (&out)[N], float lo,
                            float hi) {
    if (!obj.contains(key)) return false;
    const Json& v = obj[key];
    bool ok = v.is_array() && v.size() == N;
    for (size_t i = 0; ok && i < N; ++i) ok = v[i].is_number() && v[i].get<double>() >= lo && v[i].get<double>() <= hi;
    if (!ok) {
        Error(Join(where, key), "expected " + std::to_string(N) + " numbers from " + Show(lo) + " to " + Show(hi) +
                                    ", got " + v.dump() + "; kept the old value");
        return false;
    }
    for (size_t i = 0; i < N; ++i) out[i] = static_cast<float>(v[i].get<double>());
    return true;
}

bool ContentReader::Vector(const Json& obj, const std::string& where, const char* key, engine::Vec2& out, float lo,
                           float hi) {
    float v[2];
    if (!Numbers(obj, where, key, v, lo, hi)) return false;
    out = {v[0], v[1]};
    return true;
}

bool ContentReader::Vector(const Json& obj, const std::string& where, const char* key, engine::Vec3& out, float lo,
                           float hi) {
    float v[3];
    if (!Numbers(obj, where, key, v, lo, hi)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

void ContentReader::ForEachObject(const Json& list, const std::string& where, const char* noun,
                                  const std::function<void(const Json&, const std::string&)>& readOne) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_object()) {
            Error(Index(where, i), std::string("expected an object; ") + noun + " left out");
            continue;
        }
        readOne(list[i], Index(where, i));
    }
}

std::string ContentReader::Join(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

std::string ContentReader::Show(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::optional<engine::ColorRGBA> ContentReader::ParseColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        int value = 0;
        for (char c : text.substr(1 + 2 * i, 2)) {
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return engine::ColorRGBA{channels[0], channels[1], channels[2], channels[3]};
}

std::string ContentReader::FormatColor(engine::ColorRGBA c) {
    const float channels[4] = {c.r, c.g, c.b, c.a};
    const size_t count = c.a >= 1.0f ? 3 : 4;
    static const char* const kDigits = "0123456789abcdef";
    std::string out = "#";
    for (size_t i = 0; i < count; ++i) {
        const long v = std::lround(engine::Mathf::Clamp01(channels[i]) * 255.0f);
        out += kDigits[v / 16];
        out += kDigits[v % 16];
    }
    return out;
}

}  // namespace Zandrel

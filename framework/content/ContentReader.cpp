/*
 * Reads an authored JSON file into a document and then hands out its fields with type and range
 * checks. ReadDocument loads the text and ParseDocument builds the tree; the getters then take an
 * object of that tree, a `where` path naming it in log lines, and a key. A getter writes its
 * output only when the value passes, so callers put defaults there first. Bad values are logged
 * and counted in the shared `problems`, and reading goes on; an absent field is silent unless it
 * is required.
 */
#include "framework/content/ContentReader.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "framework/content/ContentFile.h"
#include "framework/content/JsonScan.h"

namespace Zandrel {
namespace {

using Json = ContentReader::Json;

// Builds the document as the parser reports it. The library's own builder
// adds each field to a growing ordered object, whose fields (const keys)
// are copied, values and all, whenever it grows, so a big object's
// subtrees are copied again and again. Here the values of all open
// containers wait on one stack, and each container, once closed, moves its
// own into an object or array of the right size. A key given twice keeps its
// first place and its last value, as there.
class DocumentBuilder {
public:
    // Moves the finished root out, so it gives the document once, after parsing has ended.
    Json Take() { return std::move(root_); }

    bool null() { return Put(nullptr); }
    bool boolean(bool b) { return Put(b); }
    bool number_integer(Json::number_integer_t i) { return Put(i); }
    bool number_unsigned(Json::number_unsigned_t u) { return Put(u); }
    bool number_float(Json::number_float_t d, const Json::string_t&) { return Put(d); }
    bool string(Json::string_t& s) { return Put(std::move(s)); }
    bool binary(Json::binary_t& b) { return Put(Json::binary(std::move(b))); }
    bool start_object(std::size_t) { return Open(); }
    bool start_array(std::size_t) { return Open(); }
    bool key(Json::string_t& name) {
        keys_.push_back(std::move(name));
        return true;
    }
    // Values and keys from `start` onwards pair up one to one, because a nested container has
    // already taken its own off both stacks and left a single value. For {"a":1,"b":{"c":2}} the
    // inner object opens at value 1, key 2; closing it turns values [1, 2] into [1, {"c":2}] and
    // keys [a, b, c] into [a, b], which the outer object then reads from 0, 0.
    bool end_object() {
        const Start start = open_.back();
        // Popped before Put below, so that the finished object goes to its parent, or becomes the
        // root when nothing else is open.
        open_.pop_back();
        const size_t count = values_.size() - start.value;
        Json object(Json::value_t::object);
        auto& map = object.get_ref<Json::object_t&>();
        // `count` includes repeated keys, so it is an upper limit and emplace_back never
        // reallocates. The string views in seen_ point into these fields and would dangle if it
        // did.
        map.reserve(count);
        // Small objects look for a repeated key along the fields; large ones
        // through a hash of the keys, so a file of many keys costs no more
        // than its size (the views stay valid: the fields never move).
        const bool hashed = count > kScannedFields;
        if (hashed) {
            seen_.clear();
            seen_.reserve(count);
        }
        for (size_t v = start.value, k = start.key; v < values_.size(); ++v, ++k) {
            const std::string& name = keys_[k];
            size_t same = map.size();
            if (hashed) {
                if (auto it = seen_.find(name); it != seen_.end()) same = it->second;
            } else {
                for (size_t f = 0; f < map.size(); ++f)
                    if (map.begin()[static_cast<std::ptrdiff_t>(f)].first == name) same = f;
            }
            // A repeat overwrites the value in place: {"a":1,"b":2,"a":3} becomes a:3, b:2. Field
            // relies on keys being unique here, since it stops at the first match.
            if (same != map.size()) {
                map.begin()[static_cast<std::ptrdiff_t>(same)].second = std::move(values_[v]);
                continue;
            }
            map.emplace_back(std::move(keys_[k]), std::move(values_[v]));
            // The view must be of the key inside the map; the one in keys_ has just been moved
            // from.
            if (hashed) seen_.emplace(map.back().first, map.size() - 1);
        }
        // Drops the moved-from leftovers of this object before Put pushes the result, which then
        // lands where the object's first value was.
        values_.resize(start.value);
        keys_.resize(start.key);
        return Put(std::move(object));
    }
    bool end_array() {
        const Start start = open_.back();
        open_.pop_back();
        const auto first = values_.begin() + static_cast<std::ptrdiff_t>(start.value);
        // Move iterators make this a move of each element; a plain range would copy whole
        // subtrees.
        Json array(Json::array_t(std::make_move_iterator(first), std::make_move_iterator(values_.end())));
        values_.resize(start.value);
        return Put(std::move(array));
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        // Leaves the parse at once; ParseDocument catches it and logs its message.
        throw e;  // as the library's builder does: the same message
    }

private:
    struct Start {
        size_t value;  // the container's first value on values_
        size_t key;    // and an object's first key on keys_
    };

    // Records only where the stacks stand. The container's contents arrive later through Put and
    // key, and its end call cuts both stacks back to these marks.
    bool Open() {
        open_.push_back({values_.size(), keys_.size()});
        return true;
    }
    // Every finished value comes through here, scalars and closed containers alike. With no
    // container open it is the document itself.
    bool Put(Json value) {
        if (open_.empty())
            root_ = std::move(value);
        else
            values_.push_back(std::move(value));
        return true;
    }

    // An object of 16 fields is still scanned; from 17 the hash is used. Repeated keys count
    // towards this number.
    static constexpr size_t kScannedFields = 16;

    std::vector<Start> open_;
    std::vector<Json> values_;
    std::vector<std::string> keys_;
    std::unordered_map<std::string_view, size_t> seen_;  // key -> its field, in the object closing
    Json root_;
};

}  // namespace

std::optional<ContentReader::Json> ContentReader::ReadDocument() {
    std::string error;
    const std::optional<std::string> text = ReadContentFile(file_, error);
    // Logged directly and not through Line, since there is no entry to name yet; the problem is
    // therefore counted here by hand.
    if (!text) {
        ++problems;
        engine::Log::Error(prefix_ + ": " + file_ + ": " + error);
        return std::nullopt;
    }
    return ParseDocument(*text);
}

std::optional<ContentReader::Json> ContentReader::ParseDocument(std::string_view text) {
    Json doc;
    try {
        DocumentBuilder builder;
        // When ScanJson declines the text, the library parses it from the start and supplies the
        // error message if it is invalid. The builder is replaced first, so nothing already
        // reported to it can mix into the second pass.
        if (!ScanJson(text, builder)) {
            builder = DocumentBuilder{};
            Json::sax_parse(text, &builder);
        }
        doc = builder.Take();
    } catch (const Json::exception& e) {
        // Any failure of the parser, a number out of range included.
        Error("file", std::string("not valid JSON: ") + e.what());
        return std::nullopt;
    }
    // The getters look fields up by name, so a valid document that is an array or a bare value is
    // refused too.
    if (!doc.is_object()) {
        Error("file", "expected an object at the top");
        return std::nullopt;
    }
    return doc;
}

// All problems with a known place pass through here, warnings included, so `problems` counts both
// kinds.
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
    if (!obj.is_object()) return;
    // Measured once, not once a field.
    std::string_view names[32];
    size_t measured = 0;
    // At most 32 names are measured; any beyond that are compared as C strings in the second loop
    // below, so a longer list still works.
    for (auto k = known.begin(); k != known.end() && measured < std::size(names); ++k) names[measured++] = *k;
    for (const auto& [name, value] : obj.get_ref<const Json::object_t&>()) {
        bool found = false;
        for (size_t i = 0; i < measured && !found; ++i) found = name == names[i];
        for (auto k = known.begin() + measured; k != known.end() && !found; ++k) found = name == *k;
        if (!found) Warning(Join(where, name), "unknown field, ignored");
    }
}

// Returns true only when `out` was written. False covers both an absent field and a refused one;
// only the refused one is logged.
bool ContentReader::Number(const Json& obj, const std::string& where, const char* key, float& out, float lo,
                           float hi) {
    const Json* field = Field(obj, key);
    if (!field) return false;
    const Json& v = *field;
    if (!v.is_number()) {
        Error(Join(where, key), "expected a number, got " + std::string(v.type_name()) + "; kept " + Show(out));
        return false;
    }
    const double d = v.get<double>();
    // Written as a negated "inside" test so that a NaN, which fails every comparison, is refused
    // too. The check is made on the double, before narrowing to float.
    if (!(d >= lo && d <= hi)) {
        Error(Join(where, key), v.dump() + " is outside " + Show(lo) + " to " + Show(hi) + "; kept " + Show(out));
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool ContentReader::Integer(const Json& obj, const std::string& where, const char* key, int32_t& out, int32_t lo,
                            int32_t hi) {
    const Json* field = Field(obj, key);
    if (!field) return false;
    const Json& v = *field;
    // Goes by how the number is stored: a floating-point value is refused even when it has no
    // fraction.
    if (!v.is_number_integer()) {
        Error(Join(where, key), "expected a whole number, got " + v.dump() + "; kept " + std::to_string(out));
        return false;
    }
    const int64_t i = v.get<int64_t>();
    if (i < lo || i > hi) {
        Error(Join(where, key), v.dump() + " is outside " + std::to_string(lo) + " to " + std::to_string(hi) +
                                    "; kept " + std::to_string(out));
        return false;
    }
    out = static_cast<int32_t>(i);
    return true;
}

bool ContentReader::Flag(const Json& obj, const std::string& where, const char* key, bool& out) {
    const Json* v = Field(obj, key);
    if (!v) return false;
    if (!v->is_boolean()) {
        Error(Join(where, key), "expected true or false, got " + v->dump() + "; kept " + (out ? "true" : "false"));
        return false;
    }
    out = v->get<bool>();
    return true;
}

bool ContentReader::String(const Json& obj, const std::string& where, const char* key, std::string& out) {
    const Json* v = Field(obj, key);
    if (!v) return false;
    if (!v->is_string()) {
        Error(Join(where, key), "expected a text, got " + v->dump() + "; kept \"" + out + "\"");
        return false;
    }
    out = v->get_ref<const std::string&>();
    return true;
}

// `out` receives the position of the matching name, so `names` must be in the order of the values
// the caller gives those positions. The match is exact, case included.
void ContentReader::ChoiceOf(const Json& obj, const std::string& where, const char* key, int& out,
                             const char* const* names, size_t count) {
    const Json* field = Field(obj, key);
    if (!field) return;
    const Json& v = *field;
    if (v.is_string())
        for (size_t i = 0; i < count; ++i)
            if (v.get_ref<const std::string&>() == names[i]) {
                out = static_cast<int>(i);
                return;
            }
    std::string choices;
    for (size_t i = 0; i < count; ++i) choices += std::string(i ? ", " : "") + names[i];
    // `out` may hold a number with no name before the call; the check keeps the log line from
    // reading past `names`.
    const std::string kept = out >= 0 && static_cast<size_t>(out) < count ? names[out] : "?";
    Error(Join(where, key), v.dump() + " is not one of " + choices + "; kept " + kept);
}

// The result points into `obj` and lasts only as long as the document does. A field of the wrong
// type is logged even when it is not required.
const ContentReader::Json* ContentReader::Object(const Json& obj, const std::string& where, const char* key,
                                                 bool required) {
    const Json* v = Field(obj, key);
    if (!v) {
        if (required) Error(Join(where, key), "missing");
        return nullptr;
    }
    if (!v->is_object()) {
        Error(Join(where, key), "expected an object, got " + std::string(v->type_name()));
        return nullptr;
    }
    return v;
}

const ContentReader::Json* ContentReader::Array(const Json& obj, const std::string& where, const char* key,
                                                bool required) {
    const Json* v = Field(obj, key);
    if (!v) {
        if (required) Error(Join(where, key), "missing");
        return nullptr;
    }
    if (!v->is_array()) {
        Error(Join(where, key), "expected an array, got " + std::string(v->type_name()));
        return nullptr;
    }
    return v;
}

bool ContentReader::Color(const Json& obj, const std::string& where, const char* key, engine::ColorRGBA& out) {
    const Json* field = Field(obj, key);
    if (!field) return false;
    const Json& v = *field;
    const auto color = v.is_string() ? ParseColor(v.get_ref<const std::string&>()) : std::nullopt;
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
    const Json* field = Field(obj, key);
    if (!field) return false;
    const Json& v = *field;
    bool ok = v.is_array() && v.size() == N;
    // Every element is checked before one is written, so a bad last number leaves the whole of
    // `out` as it was.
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
    // `v` has no values until Numbers succeeds, so it must not be read after a failure.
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
            // The index counts skipped entries too, so the places in log lines match positions in
            // the file.
            Error(Index(where, i), std::string("expected an object; ") + noun + " left out");
            continue;
        }
        readOne(list[i], Index(where, i));
    }
}

const ContentReader::Json* ContentReader::Field(const Json& obj, std::string_view key) {
    // A value that is not an object has no fields, so the getters treat the key as absent.
    if (!obj.is_object()) return nullptr;
    for (const auto& [name, value] : obj.get_ref<const Json::object_t&>())
        if (name == key) return &value;
    return nullptr;
}

std::string ContentReader::Join(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

// Stream formatting gives short text, 0.5 where std::to_string would give 0.500000, at six
// significant digits.
std::string ContentReader::Show(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::optional<engine::ColorRGBA> ContentReader::ParseColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 1, so the six-digit form comes out opaque.
    float channels[4] = {0, 0, 0, 1};
    // Takes two digits at a time after the '#': 7 characters give three channels, 9 give four. In
    // "#ff8000" the middle pair "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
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
    // Full alpha is left out, matching ParseColor's default, so an opaque colour prints in the
    // short form.
    const size_t count = c.a >= 1.0f ? 3 : 4;
    static const char* const kDigits = "0123456789abcdef";
    std::string out = "#";
    for (size_t i = 0; i < count; ++i) {
        // Clamping keeps v within 0 to 255 and so both digit indexes within 0 to 15. Rounding, not
        // truncating, brings a parsed channel back to its own digits: 128 / 255 * 255 gives 128,
        // printed "80".
        const long v = std::lround(engine::Mathf::Clamp01(channels[i]) * 255.0f);
        out += kDigits[v / 16];
        out += kDigits[v % 16];
    }
    return out;
}

}  // namespace Zandrel

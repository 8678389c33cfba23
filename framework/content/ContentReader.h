#pragma once
// Reads authored JSON files field by field. Every problem is one log line
// naming the module, the file, the place in it and what is wrong; the field
// keeps the value it had, so a damaged file still gives usable content.
//
//   ContentReader r("[Ads Content]", path);
//   if (auto doc = r.ReadDocument()) {
//       r.OnlyKnown(*doc, "", {"testMode"});
//       r.Flag(*doc, "", "testMode", data.testMode);
//   }

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

namespace Zandrel {

class ContentReader {
public:
    using Json = nlohmann::ordered_json;  // keeps entries in file order

    ContentReader(std::string prefix, std::string file) : prefix_(std::move(prefix)), file_(std::move(file)) {}

    int problems = 0;

    const std::string& File() const { return file_; }

    // The top-level object of the file at File() / of `text`; none (logged)
    // when it cannot be read, is not JSON or is not an object.
    std::optional<Json> ReadDocument();
    std::optional<Json> ParseDocument(std::string_view text);

    void Error(const std::string& where, const std::string& what);
    void Warning(const std::string& where, const std::string& what);

    // A misspelt field would otherwise be silently ignored.
    void OnlyKnown(const Json& obj, const std::string& where, std::initializer_list<const char*> known);

    // Each reads `key` of `obj` when present and returns whether `out` was set.
    bool Number(const Json& obj, const std::string& where, const char* key, float& out, float lo, float hi);
    bool Integer(const Json& obj, const std::string& where, const char* key, int32_t& out, int32_t lo, int32_t hi);
    bool Flag(const Json& obj, const std::string& where, const char* key, bool& out);
    bool String(const Json& obj, const std::string& where, const char* key, std::string& out);
    // "#rrggbb" or "#rrggbbaa".
    bool Color(const Json& obj, const std::string& where, const char* key, engine::ColorRGBA& out);
    // [x, y] and [x, y, z], each number within lo..hi.
    bool Vector(const Json& obj, const std::string& where, const char* key, engine::Vec2& out, float lo, float hi);
    bool Vector(const Json& obj, const std::string& where, const char* key, engine::Vec3& out, float lo, float hi);

    // One of `names` (an enumeration written by its value names); the index
    // of the name read.
    template <size_t N>
    void Choice(const Json& obj, const std::string& where, const char* key, int& out, const char* const (&names)[N]) {
        ChoiceOf(obj, where, key, out, names, N);
    }

    // The object or array under `key`, or null (after a log line when it is
    // missing but `required`, or of another kind).
    const Json* Object(const Json& obj, const std::string& where, const char* key, bool required);
    const Json* Array(const Json& obj, const std::string& where, const char* key, bool required);

    // Hands each element of the array `list` (found at `where`) to readOne
    // with its place; an element that is not an object is logged and left out as a `noun`.
    void ForEachObject(const Json& list, const std::string& where, const char* noun,
                       const std::function<void(const Json&, const std::string&)>& readOne);

    // The value under `key` of the object `obj`, or null. One pass over the
    // fields, where contains() and [] would make two.
    static const Json* Field(const Json& obj, std::string_view key);

    static std::string Join(const std::string& where, const std::string& key);
    static std::string Show(float v);
    // "#rrggbb[aa]" to a colour; none for any other text.
    static std::optional<engine::ColorRGBA> ParseColor(std::string_view text);
    // The colour as "#rrggbb", with "aa" when it is not opaque.
    static std::string FormatColor(engine::ColorRGBA c);
    static std::string Index(const std::string& where, size_t i) { return where + "[" + std::to_string(i) + "]"; }

private:
    void ChoiceOf(const Json& obj, const std::string& where, const char* key, int& out, const char* const* names,
                  size_t count);
    void Line(bool error, const std::string& where, const std::string& what);
    template <size_t N>
    bool Numbers(const Json& obj, const std::string& where, const char* key, float (&out)[N], float lo, float hi);

    std::string prefix_;
    std::string file_;
};

}  // namespace Zandrel

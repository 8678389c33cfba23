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
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

    void Number(const Json& obj, const std::string& where, const char* key, float& out, float lo, float hi);
    void Integer(const Json& obj, const std::string& where, const char* key, int32_t& out, int32_t lo, int32_t hi);
    void Flag(const Json& obj, const std::string& where, const char* key, bool& out);
    void String(const Json& obj, const std::string& where, const char* key, std::string& out);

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

    static std::string Join(const std::string& where, const std::string& key);
    static std::string Index(const std::string& where, size_t i) { return where + "[" + std::to_string(i) + "]"; }

private:
    void ChoiceOf(const Json& obj, const std::string& where, const char* key, int& out, const char* const* names,
                  size_t count);
    void Line(bool error, const std::string& where, const std::string& what);

    std::string prefix_;
    std::string file_;
};

}  // namespace Zandrel

#pragma once
// Self-describing binary records: a type name, then each member's name and
// type tag with its value, so a reader can check what it got.
//
// Layout (all integers little-endian):
//   "RBR1"                                  magic
//   u32 length, bytes                       type name
//   u32 count                               members
//   per member: u32 length, bytes           member name
//               u8 tag, value               1 int32 | 2 float32 | 3 bool (one byte, 0 or 1)
//                                           4 string: u32 length, bytes
//                                           5 list of int32: u32 count, count x int32
// Nothing may follow the last member.
//
// Decoding trusts no length or count: each is checked against the bytes left
// and against the caps below before anything is allocated, so truncated,
// oversized or garbage input gives an error, never a crash.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using RecordValue = std::variant<int32_t, float, bool, std::string, std::vector<int32_t>>;

struct RecordField {
    std::string name;
    RecordValue value;
    bool operator==(const RecordField&) const = default;
};

class Record {
public:
    Record() = default;
    explicit Record(std::string typeName) : typeName_(std::move(typeName)) {}

    const std::string& TypeName() const { return typeName_; }
    const std::vector<RecordField>& Fields() const { return fields_; }

    // Each replaces a member of the same name, else appends one.
    void SetInt(std::string_view name, int32_t v) { Set(name, v); }
    void SetFloat(std::string_view name, float v) { Set(name, v); }
    void SetBool(std::string_view name, bool v) { Set(name, v); }
    void SetString(std::string_view name, std::string v) { Set(name, std::move(v)); }
    void SetIntList(std::string_view name, std::vector<int32_t> v) { Set(name, std::move(v)); }

    // Empty when the member is missing or holds another type.
    std::optional<int32_t> GetInt(std::string_view name) const { return Get<int32_t>(name); }
    std::optional<float> GetFloat(std::string_view name) const { return Get<float>(name); }
    std::optional<bool> GetBool(std::string_view name) const { return Get<bool>(name); }
    std::optional<std::string> GetString(std::string_view name) const { return Get<std::string>(name); }
    std::optional<std::vector<int32_t>> GetIntList(std::string_view name) const {
        return Get<std::vector<int32_t>>(name);
    }

    const RecordValue* Find(std::string_view name) const;
    // The record without the member `name`; the others keep their order.
    Record Without(std::string_view name) const;
    bool operator==(const Record&) const = default;

private:
    void Set(std::string_view name, RecordValue v);
    template <class T>
    std::optional<T> Get(std::string_view name) const {
        const RecordValue* v = Find(name);
        if (v)
            if (auto* t = std::get_if<T>(v)) return *t;
        return std::nullopt;
    }

    std::string typeName_;
    std::vector<RecordField> fields_;
};

struct DecodeResult {
    std::optional<Record> record;
    std::string error;  // what was wrong, for a log line
    explicit operator bool() const { return record.has_value(); }
};

enum class LoadStatus { Ok, Missing, Failed };

struct LoadResult {
    LoadStatus status = LoadStatus::Failed;
    Record record;      // the decoded record when Ok
    std::string error;  // when Failed
};

class BinarySerializer {
public:
    static constexpr size_t MAX_NAME_BYTES = 256;
    static constexpr size_t MAX_STRING_BYTES = 1u << 20;
    static constexpr size_t MAX_LIST_COUNT = 1u << 20;
    static constexpr size_t MAX_MEMBERS = 1024;
    static constexpr size_t MAX_FILE_BYTES = 16u << 20;

    // Empty when the record breaks a cap (so it could not be read back).
    static std::string Validate(const Record& record);
    // Encodes a record; check Validate first when the contents are not fixed.
    static std::vector<uint8_t> Encode(const Record& record);
    // With `expectedType`, a record of another type is an error.
    static DecodeResult Decode(std::span<const uint8_t> bytes, std::string_view expectedType = {});

    // Writes atomically (see AtomicFile.h); false, with an error line, on failure.
    static bool Save(const std::string& path, const Record& record);
    // Missing files are reported as Missing, not as an error; nothing is logged.
    static LoadResult Load(const std::string& path, std::string_view expectedType);
};

}  // namespace engine

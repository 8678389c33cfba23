#pragma once
// The key-value settings store: strings and integers by name, kept in one
// text file and flushed with an atomic replace.
//
// File format (UTF-8 text, one entry per line, fields split by one TAB):
//
//   roller-settings<TAB>1
//   i<TAB><key><TAB><decimal int32>
//   s<TAB><key><TAB><string>
//   end<TAB><number of entries>
//
// Keys and strings escape backslash, TAB, LF and CR as \\ \t \n \r and other
// control bytes as \xHH. Entries are written sorted by key. The closing "end"
// line makes a cut-short file detectable. A file that breaks any of this is
// damaged: it is moved aside (see MoveAside), a warning is logged and the
// store starts empty.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class KeyValueStore {
public:
    using Value = std::variant<int, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;
    static constexpr size_t MAX_FILE_BYTES = 4u << 20;

    // A store that keeps nothing on disk.
    KeyValueStore() = default;
    // A store backed by `filePath` (loaded now; a missing file is an empty store).
    explicit KeyValueStore(std::string filePath);
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    // Flushes unsaved changes.
    ~KeyValueStore();

    // A value of the other kind under `key` reads as the fallback.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    std::vector<std::string> Keys() const;

    // Writes the file now. True when it is on disk (or there is no file).
    bool Save();
    // Saves when something changed since the last save; a failed save is
    // retried only after the next change, so a broken disk logs once per change.
    void SaveIfDirty();
    bool IsDirty() const { return revision_ != savedRevision_; }

    const std::string& FilePath() const { return path_; }
    // False when the file could not be read or moved aside; nothing is written then.
    bool Writable() const { return writable_; }

    // The file text of the current entries, and its parser (false on damage).
    std::string ToText() const;
    static bool Parse(std::string_view text, Entries& out, std::string& error);

private:
    void Load();
    // Counts as a change only when the value differs from the stored one.
    void Set(std::string_view key, Value value);
    void Changed() { ++revision_; }

    std::string path_;
    Entries values_;
    uint64_t revision_ = 0;
    uint64_t savedRevision_ = 0;
    uint64_t failedRevision_ = UINT64_MAX;
    bool writable_ = true;
};

}  // namespace engine

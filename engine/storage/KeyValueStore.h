#pragma once
// The key-value settings store: strings and integers by name, kept in one
// text file and flushed with an atomic replace.
//
// File format (UTF-8 text, one entry per line, fields split by one TAB):
//
//   roller-settings<TAB>1
//   i<TAB><key><TAB><decimal int32>
//   s<TAB><key><TAB><string>
//   end<TAB><number of entries><TAB><checksum>
//
// Keys and strings escape backslash, TAB, LF and CR as \\ \t \n \r and other
// control bytes as \xHH. Entries are written sorted by key. The closing "end"
// line makes a cut-short file detectable; its checksum (CRC-32 of every byte
// before the end line, 8 lowercase hex digits) catches a changed byte. Files
// written before the checksum existed end after the count and still read.
//
// A file that breaks any of this is damaged: it is moved aside (see
// MoveAside), a warning is logged and the store starts empty. A file that
// cannot be read (an I/O error) is another matter: it stays where it is, the
// store runs on the values in memory and writes nothing until a later save
// has read the file after all; the file's values then replace those in memory.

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
    // False when a damaged file could not be moved aside; nothing is written then.
    bool Writable() const { return writable_; }
    // Counts the times a late read of the file replaced the values in memory.
    uint64_t Reloads() const { return reloads_; }

    // The file text of the current entries, and its parser (false on damage).
    std::string ToText() const;
    static bool Parse(std::string_view text, Entries& out, std::string& error);

private:
    enum class ReadOutcome { Read, Missing, Unreadable, Damaged, DamagedInPlace };
    // Reads and parses the file into `out`; logs what went wrong.
    ReadOutcome ReadFile(Entries& out) const;
    void Load();
    // After a failed read: false while the file still cannot be read.
    bool ReadAgain();
    // Counts as a change only when the value differs from the stored one.
    void Set(std::string_view key, Value value);
    void Changed() { ++revision_; }

    std::string path_;
    Entries values_;
    uint64_t revision_ = 0;
    uint64_t savedRevision_ = 0;
    uint64_t failedRevision_ = UINT64_MAX;
    bool writable_ = true;
    bool unread_ = false;  // the file exists but could not be read yet
    uint64_t reloads_ = 0;
};

}  // namespace engine

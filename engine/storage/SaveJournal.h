#pragma once
// The save journal: the new contents of several files of the data directory
// that must change together, written down whole before any of them is
// replaced. A run that is cut off while it replaces them leaves the
// journal, and the next start finishes the job from it.
//
// Layout (integers little-endian):
//   "RSJ1"                                   magic
//   u32 count                                files, 1 to MAX_FILES
//   per file: u32 length, bytes              its name in the data directory
//             u32 length, bytes              its new contents
//   u32 CRC-32 of every byte before it
// Nothing may follow the checksum. A name is a plain file name: no '/',
// not "." or "..", no NUL, at most 255 bytes, each name once.
//
// Decoding trusts no length: a journal cut short anywhere, or with any
// byte changed, is refused, so only a whole journal is ever applied.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JournalEntry {
    std::string name;   // the file's name in the data directory
    std::string bytes;  // its new contents
    bool operator==(const JournalEntry&) const = default;
};

class SaveJournal {
public:
    static constexpr std::string_view FILE_NAME = "saves.journal";
    static constexpr size_t MAX_FILES = 16;
    static constexpr size_t MAX_BYTES = 64u << 20;  // the whole journal

    static bool IsPlainName(std::string_view name);
    // Entries must have plain, distinct names (checked by the caller).
    static std::string Encode(const std::vector<JournalEntry>& entries);
    // None, with `why`, unless `bytes` is one whole journal.
    static std::optional<std::vector<JournalEntry>> Decode(std::span<const uint8_t> bytes, std::string& why);
};

}  // namespace engine

#pragma once
// Whole-file reads and crash-safe whole-file writes.
//
// WriteFileAtomically writes "<path>.tmp", flushes it to disk, renames it over
// <path> and flushes the directory, so after a crash <path> holds either the
// old or the new bytes, never a mix. The two halves are public so tests can
// stop between them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ReadStatus { Ok, Missing, Failed };

struct FileBytes {
    ReadStatus status = ReadStatus::Failed;
    std::vector<uint8_t> bytes;
    std::string error;  // why it failed, for a log line
    bool ok() const { return status == ReadStatus::Ok; }
};

// Refuses (Failed) files larger than `maxBytes` instead of allocating for them.
FileBytes ReadWholeFile(const std::string& path, size_t maxBytes);

// Each logs an error line and returns false when the system refuses.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);
bool WriteTempFile(const std::string& path, std::string_view bytes);
bool CommitTempFile(const std::string& path);
std::string TempPathFor(const std::string& path);

// Renames <path> to the first free "<path>.damaged", "<path>.damaged-2", ...
// so a file we could not read is never overwritten. The new name, or empty on failure.
std::string MoveAside(const std::string& path);

}  // namespace engine

#pragma once
// Whole-file reads and crash-safe whole-file writes, the one way the game
// opens its own files (settings, saves, the save journal).
//
// WriteFileAtomically writes "<path>.tmp", flushes it to disk, renames it over
// <path> and flushes the directory, so after a crash <path> holds either the
// old or the new bytes, never a mix. The temporary file is always a new
// file: a stale one (or a link in its place) is removed first, and it is
// created exclusively and never through a link, so a save writes nothing
// but its own files. The two halves are public so tests can stop between
// them, and every system call asks SetFileFaultHook's hook first so tests
// can make any one of them fail.
//
// Reads open without blocking and take regular files only: a FIFO, a
// device, a directory or (for ReadSaveFile) a link in the file's place is
// refused with a line saying so, never waited on or followed.
//
// Inside the persistent data directory, writes and save-file reads pass by
// the save transactions (SaveTransaction.h), which may hold them back to
// land together with the writes of other files.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Failed is an I/O error or something other than a file in the file's place
// (the bytes may be fine); TooLarge says the file holds more than any file
// of its kind can, so its content is damaged.
enum class ReadStatus { Ok, Missing, Failed, TooLarge };

struct FileBytes {
    ReadStatus status = ReadStatus::Failed;
    std::vector<uint8_t> bytes;
    std::string error;  // why it failed, for a log line
    uint64_t size = 0;  // the file's size, when it was found
    bool ok() const { return status == ReadStatus::Ok; }
};

// Refuses (TooLarge) files larger than `maxBytes` instead of allocating for
// them. ReadWholeFile, for any thread, follows a link to a regular file
// (content may be linked in); ReadSaveFile, for the files the game writes
// (main thread), refuses a link and gives what a save transaction holds.
FileBytes ReadWholeFile(const std::string& path, size_t maxBytes);
FileBytes ReadSaveFile(const std::string& path, size_t maxBytes);

// Each logs an error line and returns false when the system refuses. A
// failed flush of the directory after the rename fails the commit too: the
// new bytes are in place but may not survive a power cut.
//
// WriteFileAtomically leaves alone a file that already holds exactly
// `bytes` (saves at quit mostly write what is there): the outcome on disk is
// the same without the flushes. A file whose last commit here failed after
// its rename is written again all the same, since its bytes may not last.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);
// The same, never held back by a save transaction (the transactions' own writes).
bool ReplaceFile(const std::string& path, std::string_view bytes);
bool WriteTempFile(const std::string& path, std::string_view bytes);
bool CommitTempFile(const std::string& path);
std::string TempPathFor(const std::string& path);
// True when <path> holds `bytes` and no failed commit leaves that in doubt.
bool FileHolds(const std::string& path, std::string_view bytes);

// Removes <path> and flushes its directory; a missing file counts as removed.
bool RemoveFile(const std::string& path);

// Renames <path> to the first free "<path>.damaged", "<path>.damaged-2", ...
// so a file we could not read is never overwritten. The new name, or empty on failure.
std::string MoveAside(const std::string& path);

// The system calls above, as the fault hook sees them.
enum class FileCall { Open, Read, Write, Sync, Rename, OpenDirectory, SyncDirectory, Remove };
// Called with the call and the path it is for before each system call; a
// non-zero result is an errno the call then fails with. For tests only.
using FileFaultHook = std::function<int(FileCall call, const std::string& path)>;
void SetFileFaultHook(FileFaultHook hook);  // an empty hook: no faults

}  // namespace engine

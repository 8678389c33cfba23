#pragma once
// What a recorded session starts from besides its options: the content
// (a digest: a replay needs the same content, and says so when it has
// other) and the files of the data directory (kept whole: a replay starts
// from them in a directory of its own).

#include <string>
#include <vector>

#include "app/replay/ReplayFile.h"

namespace app {

// A file of the data directory larger than this is left out of a
// recording, with a warning; the game's own are a few kilobytes.
inline constexpr size_t kLargestRecordedFile = 1 << 20;

// 16 hexadecimal digits over the content's data, the `.json` files below
// `contentDir` (pictures change no state, and a page may leave some out):
// their paths relative to it, in order, and their bytes.
std::string ContentDigest(const std::string& contentDir);

// The regular files of `dataDir` a session reads (settings, saves, a save
// journal), by name; what the host itself writes there (screenshots,
// recordings, crash reports, temporary files) is left out.
std::vector<RecordedFile> DataFiles(const std::string& dataDir);

// Writes `files` into `dir`, which must hold no file of the data directory
// yet; false with `error` set otherwise.
bool PlaceDataFiles(const std::string& dir, const std::vector<RecordedFile>& files, std::string& error);

}  // namespace app

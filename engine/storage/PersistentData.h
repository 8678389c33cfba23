#pragma once
// The persistent data directory: where settings and save files live.
// `--data-dir DIR` wins; otherwise the platform's per-user directory.

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/Platform.h"

namespace engine {

class PersistentData {
public:
    static std::string ResolveDirectory(std::string_view dataDirOption,
                                        const Platform& platform = Platform::Current());

    // Makes `directory` when missing, keeps it as the data directory and opens
    // the settings store there. Before the store reads its file it reports a
    // directory that is a link or writable by others, removes the "*.tmp" a
    // cut-off save left, and finishes a save journal left whole (SaveTransaction.h).
    // Empty, or a directory that cannot be made, leaves everything in memory
    // (logged). True when files will persist.
    static bool Open(const std::string& directory);
    // Forgets the directory: settings and saves live in memory from now on.
    static void Close();
    // The directory in use; empty when nothing persists.
    static const std::string& Directory();
    // "<directory>/<fileName>", or empty when there is no data directory.
    static std::string PathOf(std::string_view fileName);

    // Where files last only once the platform is told so (a browser's
    // store), the host sets what to do after each file is committed into the
    // data directory: every settings save and every store save. Empty: nothing.
    static void SetOnFileCommitted(std::function<void()> flush);
    // The atomic file writer reports each committed file here.
    static void FileCommitted(const std::string& path);
};

}  // namespace engine

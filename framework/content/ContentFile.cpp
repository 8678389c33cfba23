/*
 * Turns each outcome of the engine's whole-file read into either the file's text or a phrase for a
 * log line. The phrases leave out the path, because ContentReader writes it in front, and `error`
 * stays untouched on success.
 */
#include "framework/content/ContentFile.h"

#include "engine/storage/AtomicFile.h"

namespace Zandrel {

std::optional<std::string> ReadContentFile(const std::string& path, std::string& error) {
    const engine::FileBytes file = engine::ReadWholeFile(path, MAX_CONTENT_FILE_BYTES);
    switch (file.status) {
        case engine::ReadStatus::Ok: return std::string(file.bytes.begin(), file.bytes.end());
        case engine::ReadStatus::Missing: error = "cannot be opened"; break;
        case engine::ReadStatus::TooLarge:
            error = "is larger than a content file may be (" + std::to_string(file.size) + " bytes, at most " +
                    std::to_string(MAX_CONTENT_FILE_BYTES) + "); not read";
            break;
        case engine::ReadStatus::Failed: error = "cannot be opened (" + file.error + ")"; break;
    }
    return std::nullopt;
}

}  // namespace Zandrel

#pragma once
// Authored content files are read whole through the game's one file reader
// (engine/storage/AtomicFile.h): the open never waits, only a regular file
// is read, and none larger than MAX_CONTENT_FILE_BYTES, far past what any
// content holds, so a runaway or hostile file is refused before a byte of
// it is taken in.

#include <cstddef>
#include <optional>
#include <string>

namespace Zandrel {

inline constexpr size_t MAX_CONTENT_FILE_BYTES = 8u << 20;

// The file's text; none, with `error` ("cannot be opened" when it is
// missing), when it cannot be read or is too large.
std::optional<std::string> ReadContentFile(const std::string& path, std::string& error);

}  // namespace Zandrel

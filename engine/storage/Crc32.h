#pragma once
// CRC-32 (the polynomial of zip and PNG), the checksum of the save files.
// Written out here rather than taken from zlib, which the phone, arm and
// browser builds would each need a build of for these few lines.

#include <cstdint>
#include <string_view>

namespace engine {

uint32_t Crc32(std::string_view bytes);

}  // namespace engine

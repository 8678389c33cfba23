/*
 * Computes the checksum one byte at a time from a 256-entry table that the first call builds and
 * later calls reuse.
 */
#include "engine/storage/Crc32.h"

#include <array>

namespace engine {

uint32_t Crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (char b : bytes) crc = table[(crc ^ static_cast<uint8_t>(b)) & 0xFF] ^ (crc >> 8);
    // Empty input gives 0, since the two masks cancel.
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace engine

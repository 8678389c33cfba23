// The binary record reader on any bytes: it never crashes, and a record it
// accepts encodes back to exactly the bytes it was read from.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "engine/storage/BinarySerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::DecodeResult decoded = engine::BinarySerializer::Decode(std::span(data, size));
    if (!decoded) return 0;
    if (!engine::BinarySerializer::Validate(*decoded.record).empty()) std::abort();
    const std::vector<uint8_t> again = engine::BinarySerializer::Encode(*decoded.record);
    if (again.size() != size || (size > 0 && std::memcmp(again.data(), data, size) != 0)) std::abort();
    return 0;
}

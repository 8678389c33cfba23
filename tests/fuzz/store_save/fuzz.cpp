// The store's save reader on any bytes: it never crashes, and a record it
// accepts writes back to one it reads the same.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/storage/BinarySerializer.h"
#include "store/StoreSaveData.h"

using Zandrel::UI::StoreSaveData;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::DecodeResult decoded = engine::BinarySerializer::Decode(std::span(data, size), StoreSaveData::TYPE_NAME);
    if (!decoded) return 0;
    std::string why;
    const auto save = StoreSaveData::FromRecord(*decoded.record, why);
    if (!save) return 0;
    const auto again = engine::BinarySerializer::Decode(engine::BinarySerializer::Encode(save->ToRecord()),
                                                        StoreSaveData::TYPE_NAME);
    if (!again) std::abort();
    const auto back = StoreSaveData::FromRecord(*again.record, why);
    if (!back || !(*back == *save)) std::abort();
    return 0;
}

// The save journal's reader on any bytes, as they are and sealed with their
// own checksum (so the search gets past it): it never crashes, a journal it
// accepts names only plain files of the data directory, and it encodes back
// to exactly the bytes it was read from.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/storage/Crc32.h"
#include "engine/storage/SaveJournal.h"

namespace {

void Check(std::span<const uint8_t> bytes) {
    std::string why;
    const auto entries = engine::SaveJournal::Decode(bytes, why);
    if (!entries) return;
    for (const engine::JournalEntry& e : *entries)
        if (!engine::SaveJournal::IsPlainName(e.name)) std::abort();
    const std::string again = engine::SaveJournal::Encode(*entries);
    if (again != std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Check(std::span(data, size));
    std::string sealed(reinterpret_cast<const char*>(data), size);
    const uint32_t crc = engine::Crc32(sealed);
    for (int i = 0; i < 4; ++i) sealed += static_cast<char>(crc >> (8 * i));
    Check(std::span(reinterpret_cast<const uint8_t*>(sealed.data()), sealed.size()));
    return 0;
}

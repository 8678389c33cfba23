/*
 * Packs a list of named files into one checksummed binary string and unpacks it again. Encode
 * writes the fields in the order in which Decode takes them through Reader, which refuses a length
 * that does not fit. Decode gives the full list or nothing, and its later checks rely on the
 * earlier ones, so their order matters.
 */
#include "engine/storage/SaveJournal.h"

#include <algorithm>
#include <cstring>

#include "engine/storage/Crc32.h"

namespace engine {
namespace {

constexpr char MAGIC[4] = {'R', 'S', 'J', '1'};
constexpr size_t MAX_NAME_BYTES = 255;

void PutU32(std::string& out, uint32_t v) {
    // Low byte first whatever the machine's own order: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i));
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    size_t Left() const { return bytes_.size() - pos_; }
    bool U32(uint32_t& v) {
        if (Left() < 4) return false;
        v = 0;
        // The cast to uint8_t keeps a byte of 0x80 or more from spreading its sign into the higher
        // bits.
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
        pos_ += 4;
        return true;
    }
    bool Text(std::string& out, size_t cap) {
        uint32_t n = 0;
        // Left() is measured after the length itself was read, so the text taken below ends within
        // the bytes.
        if (!U32(n) || n > cap || n > Left()) return false;
        out.assign(bytes_.substr(pos_, n));
        pos_ += n;
        return true;
    }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
};

}  // namespace

bool SaveJournal::IsPlainName(std::string_view name) {
    return !name.empty() && name.size() <= MAX_NAME_BYTES && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string SaveJournal::Encode(const std::vector<JournalEntry>& entries) {
    std::string out(MAGIC, sizeof MAGIC);
    PutU32(out, static_cast<uint32_t>(entries.size()));
    for (const JournalEntry& e : entries) {
        PutU32(out, static_cast<uint32_t>(e.name.size()));
        out += e.name;
        PutU32(out, static_cast<uint32_t>(e.bytes.size()));
        out += e.bytes;
    }
    // Crc32 runs before PutU32 appends, so the checksum does not cover itself.
    PutU32(out, Crc32(out));
    return out;
}

std::optional<std::vector<JournalEntry>> SaveJournal::Decode(std::span<const uint8_t> raw, std::string& why) {
    const std::string_view bytes(reinterpret_cast<const char*>(raw.data()), raw.size());
    // The least size is 12 bytes: magic, count and checksum. Without it the subtraction of 4 below
    // could wrap and the read of the checksum could fail.
    if (bytes.size() < sizeof MAGIC + 8 || std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0) {
        why = "not a save journal";
        return std::nullopt;
    }
    if (bytes.size() > MAX_BYTES) {
        why = "too large";
        return std::nullopt;
    }
    // The checksum first: a journal cut short or changed anywhere stops here.
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    Reader tail(bytes.substr(body.size()));
    uint32_t crc = 0;
    tail.U32(crc);
    if (crc != Crc32(body)) {
        why = "cut short or damaged (checksum does not match)";
        return std::nullopt;
    }
    Reader r(body.substr(sizeof MAGIC));
    uint32_t count = 0;
    // Bounded before it sizes the vector, so a huge count cannot cause a huge allocation.
    if (!r.U32(count) || count == 0 || count > MAX_FILES) {
        why = "bad count of files";
        return std::nullopt;
    }
    std::vector<JournalEntry> entries(count);
    for (JournalEntry& e : entries) {
        if (!r.Text(e.name, MAX_NAME_BYTES) || !r.Text(e.bytes, MAX_BYTES)) {
            why = "a file runs past the end";
            return std::nullopt;
        }
        if (!IsPlainName(e.name)) {
            why = "a file name that is not a plain name in the data directory";
            return std::nullopt;
        }
    }
    for (size_t i = 0; i < entries.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (entries[i].name == entries[j].name) {
                why = "a file named twice";
                return std::nullopt;
            }
    // Lengths that add up to less than the body leave bytes over here.
    if (r.Left() != 0) {
        why = "stray bytes before the checksum";
        return std::nullopt;
    }
    return entries;
}

}  // namespace engine

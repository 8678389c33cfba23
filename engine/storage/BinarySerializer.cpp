/*
 * Turns a Record into a flat byte string and back, and moves those bytes to and from disk. Saving
 * runs Validate, then Encode through a Writer, then the atomic file write; loading runs the
 * save-file read, then Decode through a Reader, which remembers its first error and position. Both
 * directions share the magic, the type tags and the caps, so a change on one side needs its match
 * on the other. Decode yields a record only when the whole input was accepted, and Encode itself
 * checks nothing, which is why Save validates first.
 */
#include "engine/storage/BinarySerializer.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

constexpr char MAGIC[4] = {'R', 'B', 'R', '1'};

// These numbers are stored in files: Encode writes them and ReadValue switches on them.
// Renumbering one would make existing files decode wrongly or fail, so a new type needs a new
// number.
enum Tag : uint8_t { TAG_INT = 1, TAG_FLOAT = 2, TAG_BOOL = 3, TAG_STRING = 4, TAG_INT_LIST = 5 };

// A float's bits as stored, and back (not every C++ library has std::bit_cast yet).
uint32_t FloatBits(float f) {
    uint32_t u = 0;
    // Copying the bytes avoids the undefined behaviour of reading a float through an integer
    // pointer, and keeps the exact bits, including the sign of -0.0 and NaN payloads.
    std::memcpy(&u, &f, sizeof u);
    return u;
}

float FloatFromBits(uint32_t u) {
    float f = 0;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

class Writer {
public:
    void U8(uint8_t v) { out.push_back(v); }
    void U32(uint32_t v) {
        // Low byte first whatever the host's byte order: 300 (0x12C) is stored as 2C 01 00 00.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void Bytes(std::string_view s) {
        // The length is narrowed to 32 bits, so the caller must keep strings below 4 GiB; the caps
        // in Validate ensure that.
        U32(static_cast<uint32_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
    }
    std::vector<uint8_t> out;
};

// Reads from a span; every read checks the bytes left and fails softly.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> b) : bytes_(b) {}
    // Cannot wrap below zero, because pos_ only moves after a check, or a clamp in Skip, against
    // this value.
    size_t Left() const { return bytes_.size() - pos_; }
    const std::string& Error() const { return error_; }
    bool Failed() const { return !error_.empty(); }

    // Keeps the first error only, since later ones tend to follow from it. It returns false so
    // that a failing read can end with "return Fail(...)".
    bool Fail(std::string why) {
        if (error_.empty()) error_ = std::move(why) + " at byte " + std::to_string(pos_);
        return false;
    }
    void Skip(size_t n) { pos_ += std::min(n, Left()); }
    bool U8(uint8_t& v) {
        if (Left() < 1) return Fail("cut short");
        v = bytes_[pos_++];
        return true;
    }
    bool U32(uint32_t& v) {
        if (Left() < 4) return Fail("cut short");
        v = 0;
        // The cast comes before the shift because a bare byte would be promoted to signed int,
        // where 0x80 or more shifted by 24 does not fit.
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes_[pos_ + i]) << (8 * i);
        pos_ += 4;
        return true;
    }
    bool I32(int32_t& v) {
        uint32_t u = 0;
        if (!U32(u)) return false;
        // The conversion wraps modulo 2^32, undoing the cast in Encode: FF FF FF FF reads back as
        // -1.
        v = static_cast<int32_t>(u);
        return true;
    }
    // A length-prefixed string of at most `cap` bytes.
    bool Text(std::string& s, size_t cap, const char* what) {
        uint32_t n = 0;
        if (!U32(n)) return false;
        // Both tests precede the copy, so a forged length can neither allocate beyond the cap nor
        // read past the span. The position in the error is just after the four length bytes.
        if (n > cap) return Fail(std::string(what) + " of " + std::to_string(n) + " bytes is too long");
        if (n > Left()) return Fail(std::string(what) + " of " + std::to_string(n) + " bytes runs past the end");
        s.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
        pos_ += n;
        return true;
    }

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    std::string error_;
};

bool ReadValue(Reader& r, uint8_t tag, RecordValue& out) {
    switch (tag) {
        case TAG_INT: {
            int32_t v = 0;
            if (!r.I32(v)) return false;
            out = v;
            return true;
        }
        case TAG_FLOAT: {
            uint32_t u = 0;
            if (!r.U32(u)) return false;
            out = FloatFromBits(u);
            return true;
        }
        case TAG_BOOL: {
            uint8_t b = 0;
            if (!r.U8(b)) return false;
            // Refusing 2 to 255 leaves one valid encoding for each bool.
            if (b > 1) return r.Fail("bool of value " + std::to_string(b));
            out = b == 1;
            return true;
        }
        case TAG_STRING: {
            std::string s;
            if (!r.Text(s, BinarySerializer::MAX_STRING_BYTES, "string")) return false;
            out = std::move(s);
            return true;
        }
        case TAG_INT_LIST: {
            uint32_t n = 0;
            if (!r.U32(n)) return false;
            if (n > BinarySerializer::MAX_LIST_COUNT) return r.Fail("list of " + std::to_string(n) + " is too long");
            // Dividing the bytes left avoids an overflow that n * 4 could have where size_t is 32
            // bits. With 10 bytes left, 2 elements pass and 3 are refused.
            if (n > r.Left() / 4) return r.Fail("list of " + std::to_string(n) + " runs past the end");
            std::vector<int32_t> list(n);
            // The results can be ignored: the check above proved that all n elements are there.
            for (int32_t& v : list) r.I32(v);
            out = std::move(list);
            return true;
        }
        // An unknown tag ends the decode, as the length of its value is unknown and the next
        // member cannot be located.
        default: return r.Fail("unknown type tag " + std::to_string(tag));
    }
}

}  // namespace

// Linear search. The pointer leads into fields_, so appending a member may invalidate it.
const RecordValue* Record::Find(std::string_view name) const {
    for (const RecordField& f : fields_)
        if (f.name == name) return &f.value;
    return nullptr;
}

Record Record::Without(std::string_view name) const {
    Record out(typeName_);
    for (const RecordField& f : fields_)
        if (f.name != name) out.fields_.push_back(f);
    return out;
}

// A replaced member keeps its position, even if its type changes; new ones go last. Order matters
// because it decides the encoded bytes and record equality.
void Record::Set(std::string_view name, RecordValue v) {
    for (RecordField& f : fields_)
        if (f.name == name) {
            f.value = std::move(v);
            return;
        }
    fields_.push_back({std::string(name), std::move(v)});
}

// Returns the reason the record is refused, or an empty string when it fits. The limits are the
// same constants Decode enforces.
std::string BinarySerializer::Validate(const Record& record) {
    auto badName = [](const std::string& n) { return n.empty() || n.size() > MAX_NAME_BYTES; };
    if (badName(record.TypeName())) return "type name must have 1 to 256 bytes";
    if (record.Fields().size() > MAX_MEMBERS) return "too many members";
    for (const RecordField& f : record.Fields()) {
        if (badName(f.name)) return "member name must have 1 to 256 bytes";
        if (auto* s = std::get_if<std::string>(&f.value); s && s->size() > MAX_STRING_BYTES)
            return "member '" + f.name + "' holds a string that is too long";
        if (auto* l = std::get_if<std::vector<int32_t>>(&f.value); l && l->size() > MAX_LIST_COUNT)
            return "member '" + f.name + "' holds a list that is too long";
    }
    return {};
}

std::vector<uint8_t> BinarySerializer::Encode(const Record& record) {
    Writer w;
    w.out.insert(w.out.end(), std::begin(MAGIC), std::end(MAGIC));
    w.Bytes(record.TypeName());
    w.U32(static_cast<uint32_t>(record.Fields().size()));
    for (const RecordField& f : record.Fields()) {
        w.Bytes(f.name);
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int32_t>) {
                    w.U8(TAG_INT);
                    w.U32(static_cast<uint32_t>(v));
                } else if constexpr (std::is_same_v<T, float>) {
                    w.U8(TAG_FLOAT);
                    w.U32(FloatBits(v));
                } else if constexpr (std::is_same_v<T, bool>) {
                    w.U8(TAG_BOOL);
                    w.U8(v ? 1 : 0);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    w.U8(TAG_STRING);
                    w.Bytes(v);
                } else {
                    // This last branch takes whatever is left, which today is only the int list. A
                    // new type in RecordValue needs its own branch above.
                    w.U8(TAG_INT_LIST);
                    w.U32(static_cast<uint32_t>(v.size()));
                    for (int32_t i : v) w.U32(static_cast<uint32_t>(i));
                }
            },
            f.value);
    }
    // The move is needed because w.out is a member, which a plain return would copy.
    return std::move(w.out);
}

DecodeResult BinarySerializer::Decode(std::span<const uint8_t> bytes, std::string_view expectedType) {
    DecodeResult result;
    Reader r(bytes);
    // For reads that already recorded their error in the reader; fail below records a reason first
    // and then does the same.
    auto failed = [&]() {
        result.error = r.Failed() ? r.Error() : "unreadable record";
        return result;
    };
    auto fail = [&](std::string why) {
        r.Fail(std::move(why));
        return failed();
    };
    // The size is tested first so that memcmp never reads past a short input.
    if (bytes.size() < sizeof MAGIC || std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0) {
        result.error = "not a record (bad magic)";
        return result;
    }
    r.Skip(sizeof MAGIC);

    std::string typeName;
    if (!r.Text(typeName, MAX_NAME_BYTES, "type name")) return failed();
    if (typeName.empty()) return fail("empty type name");
    if (!expectedType.empty() && typeName != expectedType) {
        result.error = "record of type '" + typeName + "', expected '" + std::string(expectedType) + "'";
        return result;
    }
    uint32_t count = 0;
    if (!r.U32(count)) return failed();
    // The smallest member is a 1-byte name, its tag and a bool: 7 bytes.
    if (count > MAX_MEMBERS || count > r.Left() / 7)
        return fail(std::to_string(count) + " members cannot fit");

    Record record(std::move(typeName));
    for (uint32_t i = 0; i < count; ++i) {
        std::string name;
        uint8_t tag = 0;
        RecordValue value;
        if (!r.Text(name, MAX_NAME_BYTES, "member name")) return failed();
        if (name.empty()) return fail("empty member name");
        // Without this check the setters below would silently replace the earlier member. The scan
        // is quadratic in the member count, which MAX_MEMBERS bounds at 1024.
        if (record.Find(name)) return fail("member '" + name + "' appears twice");
        if (!r.U8(tag) || !ReadValue(r, tag, value)) return failed();
        // Record::Set is private; rebuild through the typed setters.
        std::visit(
            [&](auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int32_t>) record.SetInt(name, v);
                else if constexpr (std::is_same_v<T, float>) record.SetFloat(name, v);
                else if constexpr (std::is_same_v<T, bool>) record.SetBool(name, v);
                else if constexpr (std::is_same_v<T, std::string>) record.SetString(name, std::move(v));
                else record.SetIntList(name, std::move(v));
            },
            value);
    }
    if (r.Left() != 0) return fail(std::to_string(r.Left()) + " stray bytes after the record");
    // The only place the record is set, so every earlier return leaves it empty and DecodeResult
    // tests false.
    result.record = std::move(record);
    return result;
}

bool BinarySerializer::Save(const std::string& path, const Record& record) {
    if (std::string why = Validate(record); !why.empty()) {
        Log::Error("[Storage]: cannot save " + path + ": " + why);
        return false;
    }
    // Equal records with the same member order encode to the same bytes, which lets the file layer
    // skip a write that would change nothing. The vector must outlive the view passed below.
    std::vector<uint8_t> bytes = Encode(record);
    return WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

LoadResult BinarySerializer::Load(const std::string& path, std::string_view expectedType) {
    LoadResult out;
    FileBytes file = ReadSaveFile(path, MAX_FILE_BYTES);
    if (file.status == ReadStatus::Missing) {
        out.status = LoadStatus::Missing;
        return out;
    }
    if (!file.ok()) {
        // The status stays Failed, its default. This error already names the path, whereas a
        // decode error does not and gets it prefixed below.
        out.error = file.error;
        return out;
    }
    DecodeResult decoded = Decode(file.bytes, expectedType);
    if (!decoded) {
        out.error = path + ": " + decoded.error;
        return out;
    }
    out.status = LoadStatus::Ok;
    out.record = std::move(*decoded.record);
    return out;
}

}  // namespace engine

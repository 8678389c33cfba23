/*
 * Holds typed entries in a sorted map and moves them to and from a checksummed text file. Loading
 * parses into a separate map, so values_ is replaced only once a whole file was accepted. Each
 * real change raises revision_; Save copies that number to savedRevision_ or failedRevision_, and
 * SaveIfDirty compares the three to decide whether to write. Two flags guard the disk: a false
 * writable_ blocks writing for good, while unread_ makes Save read the file first. ToText and
 * Parse must change together.
 */
#include "engine/storage/KeyValueStore.h"

#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Crc32.h"

namespace engine {
namespace {

constexpr std::string_view HEADER = "roller-settings\t1";

// Appends to out without clearing it, so ToText can build its lines in place. An escaped field
// holds no raw TAB or LF, which lets Parse cut lines and fields before it unescapes them.
void Escape(std::string_view in, std::string& out) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    for (char c : in) {
        // Unsigned, because a plain char may be negative: bytes of 0x80 and up, as in UTF-8 text,
        // must not pass for control bytes.
        auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default:
                if (u < 0x20 || u == 0x7f) {
                    out += "\\x";
                    out += HEX[u >> 4];
                    out += HEX[u & 15];
                } else {
                    out += c;
                }
        }
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reverses Escape, and takes lowercase hex digits too. On false, out holds whatever was decoded so
// far, so the caller must drop it.
bool Unescape(std::string_view in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= in.size()) return false;
        switch (in[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 'x': {
                // i stands on the x and both digits must follow it: in \x1F, of size 4, i is 1 and
                // the last index read is 3.
                if (i + 2 >= in.size()) return false;
                int hi = HexDigit(in[i + 1]), lo = HexDigit(in[i + 2]);
                if (hi < 0 || lo < 0) return false;
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default: return false;
        }
    }
    return true;
}

// Splits on TAB; false when the line does not have exactly `n` fields.
bool SplitFields(std::string_view line, std::string_view* fields, size_t n) {
    size_t count = 0;
    while (true) {
        size_t tab = line.find('\t');
        // Tested before the write, so fields never receives more than n entries: with n = 2, a
        // line of three fields stops here on the third.
        if (count == n) return false;
        fields[count++] = line.substr(0, tab);
        if (tab == std::string_view::npos) break;
        line.remove_prefix(tab + 1);
    }
    return count == n;
}

// The checksum of the end line: 8 lowercase hex digits.
std::string ChecksumText(std::string_view bytes) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(Crc32(bytes)));
    return hex;
}

}  // namespace

KeyValueStore::KeyValueStore(std::string filePath) : path_(std::move(filePath)) { Load(); }

KeyValueStore::~KeyValueStore() { SaveIfDirty(); }

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void KeyValueStore::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    // Comparing variants compares the kind too, so replacing the integer 1 with the text "1" is a
    // change.
    if (it != values_.end() && it->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    Changed();
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    Changed();
}

void KeyValueStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    Changed();
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (auto& [k, v] : values_) keys.push_back(k);
    return keys;
}

std::string KeyValueStore::ToText() const {
    std::string out(HEADER);
    out += '\n';
    for (auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value)) {
            out += "i\t";
            Escape(key, out);
            out += '\t';
            out += std::to_string(*i);
        } else {
            out += "s\t";
            Escape(key, out);
            out += '\t';
            Escape(std::get<std::string>(value), out);
        }
        out += '\n';
    }
    // The right side is built in full before it is appended, so the checksum covers the header and
    // entries but not the end line. An empty store still writes this line, with count 0.
    out += "end\t" + std::to_string(values_.size()) + "\t" + ChecksumText(out) + "\n";
    return out;
}

bool KeyValueStore::Parse(std::string_view text, Entries& out, std::string& error) {
    out.clear();
    const std::string_view all = text;
    size_t lineNo = 0;
    bool ended = false;
    // Empties out as well, so a damaged file never yields some of its entries.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        out.clear();
        return false;
    };
    while (!text.empty()) {
        ++lineNo;
        size_t nl = text.find('\n');
        if (nl == std::string_view::npos) return fail("cut short (no line end)");
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl + 1);
        if (ended) return fail("text after the end line");
        if (lineNo == 1) {
            if (line != HEADER) return fail("not a settings file");
            continue;
        }
        std::string_view f[3];
        const bool withChecksum = SplitFields(line, f, 3);
        // Three fields make an end line with a checksum, two the older form. Ordinary entries have
        // three fields as well, so only f[0] tells them apart.
        if ((withChecksum || SplitFields(line, f, 2)) && f[0] == "end") {
            size_t count = 0;
            if (!ParseNumber(f[1], count) || count != out.size()) return fail("entry count does not match");
            // line still points into all, so the pointer difference is the offset of the end line.
            // In a file without entries that is 18: the 17-byte header and its LF.
            const std::string_view before = all.substr(0, static_cast<size_t>(line.data() - all.data()));
            if (withChecksum && f[2] != ChecksumText(before)) return fail("checksum does not match");
            // The loop goes on instead of returning, so that text after the end line is noticed.
            ended = true;
            continue;
        }
        if (!SplitFields(line, f, 3)) return fail("expected kind, key and value");
        std::string key;
        if (!Unescape(f[1], key)) return fail("bad escape in key");
        // Compared after unescaping, so two spellings of one key, such as a raw letter and its hex
        // escape, count as duplicates.
        if (out.find(key) != out.end()) return fail("key '" + key + "' appears twice");
        if (f[0] == "i") {
            int v = 0;
            if (!ParseNumber(f[2], v)) return fail("'" + std::string(f[2]) + "' is not a 32-bit integer");
            out.emplace(std::move(key), v);
        } else if (f[0] == "s") {
            std::string v;
            if (!Unescape(f[2], v)) return fail("bad escape in value");
            out.emplace(std::move(key), std::move(v));
        } else {
            return fail("unknown kind '" + std::string(f[0]) + "'");
        }
    }
    if (lineNo == 0) {
        error = "empty file";
        return false;
    }
    if (!ended) return fail("cut short (no end line)");
    return true;
}

KeyValueStore::ReadOutcome KeyValueStore::ReadFile(Entries& out) const {
    FileBytes file = ReadSaveFile(path_, MAX_FILE_BYTES);
    if (file.status == ReadStatus::Missing) return ReadOutcome::Missing;
    if (file.status == ReadStatus::Failed) {
        // The bytes may be fine: never move them aside or write over them for this.
        Log::Error("[Storage]: settings file " + path_ + " cannot be read (" + file.error +
                   "); running on the values in memory and leaving the file untouched");
        return ReadOutcome::Unreadable;
    }
    // A file that was neither missing nor failed but is still not ok counts as damaged under the
    // reader's own error, without being parsed.
    std::string error = file.error;
    if (file.ok()) {
        std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
        if (Parse(text, out, error)) return ReadOutcome::Read;
    }
    std::string aside = MoveAside(path_);
    if (aside.empty()) {
        Log::Warning("[Storage]: settings file " + path_ + " is damaged (" + error +
                     "); starting empty and leaving the file untouched");
        return ReadOutcome::DamagedInPlace;
    }
    Log::Warning("[Storage]: settings file " + path_ + " is damaged (" + error + "); starting empty, kept as " +
                 aside);
    return ReadOutcome::Damaged;
}

void KeyValueStore::Load() {
    if (path_.empty()) return;
    Entries read;
    switch (ReadFile(read)) {
        case ReadOutcome::Read: values_ = std::move(read); break;
        case ReadOutcome::Unreadable: unread_ = true; break;
        case ReadOutcome::DamagedInPlace: writable_ = false; break;  // never overwrite what we could not read
        case ReadOutcome::Missing:
        case ReadOutcome::Damaged: break;
    }
}

// Save calls this while unread_ is set and writes only if it returns true. When the file now
// reads, its values win over those set meanwhile; when it is gone or was moved aside, the values
// in memory stay and are written.
bool KeyValueStore::ReadAgain() {
    Entries read;
    switch (ReadFile(read)) {
        case ReadOutcome::Unreadable: return false;
        // unread_ stays set, but Save tests writable_ first and so never comes back here.
        case ReadOutcome::DamagedInPlace: writable_ = false; return false;
        case ReadOutcome::Read:
            // What the file holds is the player's real progress; the values
            // this run made up without it give way.
            if (read != values_)
                Log::Warning("[Storage]: settings file " + path_ +
                             " can be read again; its values replace the ones this run had without it");
            values_ = std::move(read);
            ++reloads_;
            break;
        case ReadOutcome::Missing:
        case ReadOutcome::Damaged: break;
    }
    unread_ = false;
    return true;
}

bool KeyValueStore::Save() {
    if (path_.empty()) {
        // There is nothing to write, yet the revision must count as saved or IsDirty would stay
        // true.
        savedRevision_ = revision_;
        return true;
    }
    if (!writable_ || (unread_ && !ReadAgain())) {
        failedRevision_ = revision_;
        return false;
    }
    if (WriteFileAtomically(path_, ToText())) {
        savedRevision_ = revision_;
        return true;
    }
    failedRevision_ = revision_;
    return false;
}

void KeyValueStore::SaveIfDirty() {
    // With revision_ at 5 and savedRevision_ at 4, a failed save sets failedRevision_ to 5, and
    // this does nothing until a change makes revision_ 6. A direct call to Save skips the test and
    // tries at once.
    if (IsDirty() && revision_ != failedRevision_) Save();
}

}  // namespace engine

/*
 * Captures what a session starts from on disk and puts it back for a replay. ContentDigest boils
 * the content files down to a short hash to compare, while DataFiles keeps the data directory's
 * files whole and PlaceDataFiles writes such a list into a directory. Both of these ask
 * IsHostFile, so a name left out when collecting is also no obstacle in the target directory.
 */
#include "app/replay/StartingState.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// 64-bit words at a time: the content is read at every desktop start.
class Digest {
public:
    void Add(std::string_view bytes) {
        size_t i = 0;
        for (; i + 8 <= bytes.size(); i += 8) {
            uint64_t word = 0;
            std::memcpy(&word, bytes.data() + i, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
            word = Swap(word);  // the same digest on every processor
#endif
            Mix(word);
        }
        uint64_t tail = 0;
        // Collects the 0 to 7 bytes left over, first byte lowest. The cast matters: a plain char
        // may be negative, and its sign would spread over the higher bytes.
        for (size_t k = 0; i + k < bytes.size(); ++k) tail |= uint64_t{static_cast<unsigned char>(bytes[i + k])} << (8 * k);
        // The tail fills at most 56 bits, so the low byte of the length fits on top: "abc" gives
        // 0x0300000000636261. It is mixed in even for empty input, so an empty file counts and the
        // border between a path and its bytes shapes the digest.
        Mix(tail ^ (uint64_t{bytes.size()} << 56));
    }
    std::string Hex() const {
        uint64_t h = h_ ^ (h_ >> 31);
        h *= 0x9e3779b97f4a7c15ull;
        h ^= h >> 29;
        std::string out(16, '0');
        // Fills from the last digit backwards, so a small value keeps its leading zeros.
        for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<size_t>(i)] = "0123456789abcdef"[h & 15];
        return out;
    }

private:
    static uint64_t Swap(uint64_t w) {
        uint64_t r = 0;
        // Takes bytes from the low end and pushes them in at the low end: 0x0102030405060708
        // becomes 0x0807060504030201.
        for (int i = 0; i < 8; ++i, w >>= 8) r = (r << 8) | (w & 0xff);
        return r;
    }
    void Mix(uint64_t word) {
        h_ = (h_ ^ word) * 0xff51afd7ed558ccdull;
        // The multiplication carries only upwards; this brings the high bits back down.
        h_ ^= h_ >> 32;
    }
    uint64_t h_ = 0xcbf29ce484222325ull;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Written by the host, not read by the game.
bool IsHostFile(const std::string& name) {
    auto starts = [&](std::string_view p) { return name.compare(0, p.size(), p) == 0; };
    auto ends = [&](std::string_view s) { return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0; };
    // ".damaged" may stand anywhere in the name, so "save.damaged-2" matches too.
    return starts("screenshot-") || starts("recording-") || starts("crash-") || ends(".png") || ends(".replay") ||
           ends(".tmp") || name.find(".damaged") != std::string::npos;
}

}  // namespace

std::string ContentDigest(const std::string& contentDir) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(contentDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
    // Directory order is unspecified; without sorting, the same content could give different
    // digests.
    std::sort(files.begin(), files.end());
    Digest d;
    for (const fs::path& f : files) {
        // Generic form has forward slashes on every system, and the relative path keeps the
        // install location out of the digest.
        d.Add(fs::relative(f, contentDir, ec).generic_string());
        d.Add(ReadAll(f));
    }
    return d.Hex();
}

std::vector<RecordedFile> DataFiles(const std::string& dataDir) {
    std::vector<RecordedFile> files;
    if (dataDir.empty()) return files;
    std::error_code ec;
    for (fs::directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // symlink_status does not follow links, so a link is skipped even when it points to a
        // regular file.
        if (IsHostFile(name) || it->symlink_status(ec).type() != fs::file_type::regular) continue;
        const engine::FileBytes read = engine::ReadWholeFile(it->path().string(), kLargestRecordedFile);
        if (!read.ok()) {
            engine::Log::Warning("[Replay]: " + it->path().string() + " is left out of the recording: " +
                                 (read.status == engine::ReadStatus::TooLarge ? "it is over 1 MB" : read.error));
            continue;
        }
        files.push_back({name, std::string(read.bytes.begin(), read.bytes.end())});
    }
    std::sort(files.begin(), files.end(), [](const RecordedFile& a, const RecordedFile& b) { return a.name < b.name; });
    return files;
}

bool PlaceDataFiles(const std::string& dir, const std::vector<RecordedFile>& files, std::string& error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The whole directory is checked before the first write, so a refusal leaves its files as they
    // were. Only names are tested: a subdirectory counts as held too.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (!IsHostFile(it->path().filename().string())) {
            error = dir + " already holds " + it->path().filename().string() +
                    ": a replay starts from the files it recorded, in an empty directory";
            return false;
        }
    // Also catches a directory that could not be created, as opening it for the loop then fails
    // and sets ec.
    if (ec) {
        error = "cannot use " + dir + ": " + ec.message();
        return false;
    }
    for (const RecordedFile& f : files)
        if (!engine::WriteFileAtomically(dir + "/" + f.name, f.bytes)) {
            error = "cannot write " + dir + "/" + f.name;
            return false;
        }
    return true;
}

}  // namespace app

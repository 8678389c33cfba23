#include "engine/storage/PersistentData.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveTransaction.h"

namespace engine {
namespace {
std::string g_directory;
std::function<void()> g_onFileCommitted;

// Others who may write into the directory could plant links or files there;
// the saves never follow one, but the player should know.
void ReportSurroundings(const std::string& directory) {
    struct stat st {};
    if (::lstat(directory.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::error_code ec;
        Log::Warning("[Storage]: data directory " + directory + " is a symbolic link (to " +
                     std::filesystem::read_symlink(directory, ec).string() + "); its files are used all the same");
    }
    if (::stat(directory.c_str(), &st) == 0 && (st.st_mode & S_IWOTH))
        Log::Warning("[Storage]: data directory " + directory +
                     " is writable by other users; they could change or replace the saves");
}

// A run cut off in the middle of a save leaves its "<file>.tmp"; the next
// write would replace it anyway. Whatever is not a directory goes (a link
// itself, never what it points to), and nothing below the directory.
void RemoveStaleTemporaries(const std::string& directory) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        if (path.extension() != ".tmp") continue;
        const auto type = it->symlink_status(ec).type();
        if (ec || type == std::filesystem::file_type::directory) continue;
        std::error_code removed;
        if (std::filesystem::remove(path, removed))
            Log::Info("[Storage]: removed " + path.string() + ", left by a save that was cut off");
    }
}

}  // namespace

std::string PersistentData::ResolveDirectory(std::string_view dataDirOption, const Platform& platform) {
    if (!dataDirOption.empty()) return std::string(dataDirOption);
    return platform.UserDataDirectory();
}

bool PersistentData::Open(const std::string& directory) {
    g_directory.clear();
    // What the settings store holds goes to its own directory before another opens.
    Prefs::Open({});
    SaveTransaction::Recover({});
    if (directory.empty()) {
        Log::Info("[Storage]: no data directory; settings and saves last only for this run");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec || !std::filesystem::is_directory(directory, ec)) {
        Log::Error("[Storage]: cannot use data directory " + directory + ": " +
                   (ec ? ec.message() : std::string("not a directory")) +
                   "; settings and saves last only for this run");
        return false;
    }
    g_directory = directory;
    while (g_directory.size() > 1 && g_directory.back() == '/') g_directory.pop_back();
    ReportSurroundings(g_directory);
    RemoveStaleTemporaries(g_directory);
    // Before anything reads the files: a change cut off half-way is finished.
    SaveTransaction::Recover(g_directory);
    Prefs::Open(g_directory);
    return true;
}

void PersistentData::Close() {
    g_directory.clear();
    Prefs::Open({});
    SaveTransaction::Recover({});
}

const std::string& PersistentData::Directory() { return g_directory; }

std::string PersistentData::PathOf(std::string_view fileName) {
    if (g_directory.empty()) return {};
    return g_directory + "/" + std::string(fileName);
}

void PersistentData::SetOnFileCommitted(std::function<void()> flush) { g_onFileCommitted = std::move(flush); }

void PersistentData::FileCommitted(const std::string& path) {
    if (!g_onFileCommitted || g_directory.empty()) return;
    // Joining with "" ends the prefix in a separator, so "/data/" does not match "/data2/x".
    const std::string inside = (std::filesystem::path(g_directory) / "").lexically_normal().string();
    if (std::filesystem::path(path).lexically_normal().string().rfind(inside, 0) != 0) return;
    g_onFileCommitted();
}

}  // namespace engine

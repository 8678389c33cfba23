/*
 * Holds the data directory in one shared string, where empty means nothing persists, and reopens
 * Prefs to match whenever it changes. Open clears the string first and sets it only once the
 * directory proves usable, so the path and commit functions work from a checked directory or none.
 */
#include "engine/storage/PersistentData.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace engine {
namespace {
std::string g_directory;
std::function<void()> g_onFileCommitted;
}  // namespace

std::string PersistentData::ResolveDirectory(std::string_view dataDirOption, const Platform& platform) {
    if (!dataDirOption.empty()) return std::string(dataDirOption);
    return platform.UserDataDirectory();
}

bool PersistentData::Open(const std::string& directory) {
    g_directory.clear();
    if (directory.empty()) {
        Log::Info("[Storage]: no data directory; settings and saves last only for this run");
        Prefs::Open({});
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    // If neither call set `ec`, the path exists as something else, hence the fallback message.
    if (ec || !std::filesystem::is_directory(directory, ec)) {
        Log::Error("[Storage]: cannot use data directory " + directory + ": " +
                   (ec ? ec.message() : std::string("not a directory")) +
                   "; settings and saves last only for this run");
        Prefs::Open({});
        return false;
    }
    // Trailing slashes are dropped so that PathOf adds just one: "/data//" becomes "/data", while
    // "/" stays.
    g_directory = directory;
    while (g_directory.size() > 1 && g_directory.back() == '/') g_directory.pop_back();
    Prefs::Open(g_directory);
    return true;
}

void PersistentData::Close() {
    g_directory.clear();
    Prefs::Open({});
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

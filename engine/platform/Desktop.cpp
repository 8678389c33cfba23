// Desktop helpers shared by hosts: the per-user data directory and running
// programs without a shell.

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/platform/Platform.h"

extern char** environ;

namespace engine {
namespace {

// Starts argv[0] (found on PATH) with exactly these arguments; -1 on failure.
pid_t Start(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return -1;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) return -1;
    return pid;
}

}  // namespace

std::string DesktopUserDataDirectory(std::string_view appName) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are invalid for this variable and are ignored.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/" + std::string(appName);
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/" + std::string(appName);
    return {};
}

int RunProgram(const std::vector<std::string>& argv) {
    pid_t pid = Start(argv);
    if (pid < 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace engine

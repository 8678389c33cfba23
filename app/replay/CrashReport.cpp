/*
 * Turns a fatal signal into two files and then lets the process die of that same signal.
 * InstallCrashReport does the preparation while the program is healthy: it stores the recorder and
 * both finished paths in the one CrashState, then points the listed signals at OnFatalSignal. The
 * handler reads that state, writes the text report first and the recording second, and ends with a
 * line on standard error. The state holds a bare pointer to the recorder, so the owner must
 * install nullptr before destroying it.
 */
#include "app/replay/CrashReport.h"

#if !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <execinfo.h>
#endif

#include <cstring>
#endif

#include "app/Version.h"
#include "app/replay/SessionRecorder.h"

namespace app {

#if defined(__EMSCRIPTEN__)

void InstallCrashReport(const SessionRecorder*, const std::string&) {}

#else

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

struct CrashState {
    const SessionRecorder* recorder = nullptr;
    // Made when installed: nothing is put together once the signal has come.
    std::string reportPath, replayPath;
    bool installed = false;
};

CrashState& State() {
    static CrashState state;
    return state;
}

void Put(int fd, const char* text) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped; an error
    // ends the text quietly, as the handler has nowhere to report it.
    for (size_t size = std::strlen(text); size > 0;) {
        const ssize_t n = ::write(fd, text, size);
        if (n <= 0) return;
        text += n;
        size -= static_cast<size_t>(n);
    }
}

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV: return "SIGSEGV";
        case SIGBUS: return "SIGBUS";
        case SIGFPE: return "SIGFPE";
        case SIGILL: return "SIGILL";
        case SIGABRT: return "SIGABRT";
        default: return "a fatal signal";
    }
}

// O_EXCL makes the open fail when the name exists, so an earlier report is not overwritten; the
// callers then skip that file and carry on.
int OpenNew(const std::string& path) { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644); }

void OnFatalSignal(int sig) {
    // A second fatal signal raised while the report is being written finds this set and goes
    // straight to the default action, instead of starting over.
    static volatile sig_atomic_t entered = 0;
    if (!entered) {
        entered = 1;
        const CrashState& s = State();
        const char* name = SignalName(sig);
        const bool recorded = s.recorder && s.recorder->Kept();
        if (const int fd = OpenNew(s.reportPath); fd >= 0) {
            Put(fd, "roller ");
            Put(fd, std::string_view(kProgramVersion).data());
            Put(fd, " died of ");
            Put(fd, name);
            Put(fd, sig == SIGABRT ? " (an abort: a failed internal check or an uncaught exception)\n"
                                   : " (a fatal signal)\n");
            if (recorded) {
                Put(fd, "The session's recording up to here: ");
                Put(fd, s.replayPath.c_str());
                Put(fd, "\nReplay it with: roller --headless --replay ");
                Put(fd, s.replayPath.c_str());
                Put(fd, "\n");
            } else {
                Put(fd, "No recording: the session outgrew the memory a recording may take.\n");
            }
#if defined(__GLIBC__)
            Put(fd, "\nWhere it was:\n");
            void* frames[64];
            backtrace_symbols_fd(frames, backtrace(frames, 64), fd);
#endif
            ::close(fd);
        }
        if (recorded)
            if (const int fd = OpenNew(s.replayPath); fd >= 0) {
                s.recorder->WriteCrash(fd, name);
                ::close(fd);
            }
        Put(2, "roller: died of ");
        Put(2, name);
        Put(2, "; crash report: ");
        Put(2, s.reportPath.c_str());
        Put(2, "\n");
    }
    // Die of it as the program would have.
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

}  // namespace

void InstallCrashReport(const SessionRecorder* recorder, const std::string& dir) {
    CrashState& s = State();
    if (!recorder) {
        if (s.installed)
            for (int sig : kSignals) ::signal(sig, SIG_DFL);
        // Cleared only after the signals are back at their defaults, so the handler does not run
        // on an empty state.
        s = CrashState{};
        return;
    }
    s.recorder = recorder;
    s.reportPath = TimestampedPath(dir, "crash-", ".txt");
    // Drops the four characters of ".txt", so both files share one stamp: "crash-X.txt" gives
    // "crash-X.replay".
    s.replayPath = s.reportPath.substr(0, s.reportPath.size() - 4) + ".replay";
    // A later call with another recorder only swaps the pointer and the paths; the handlers stay.
    if (s.installed) return;
    s.installed = true;
#if defined(__GLIBC__)
    // The first walk of the stack loads what it needs: not in the handler.
    void* frames[1];
    (void)backtrace(frames, 1);
#endif
    // A stack of its own, so a stack overflow can still be reported.
    static char alternate[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternate;
    stack.ss_size = sizeof alternate;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    // Without SA_NODEFER the signal stays blocked during its handler, so the raise at the
    // handler's end takes effect once it returns.
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int sig : kSignals) ::sigaction(sig, &action, nullptr);
}

#endif

}  // namespace app

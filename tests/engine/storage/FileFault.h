#pragma once
// Makes one kind of system call of the file layer fail with `error` on
// paths that end in `suffix`, until it goes out of scope.

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "tests/engine/storage/TempDir.h"

namespace enginetest {

class FileFault {
public:
    FileFault(engine::FileCall call, int error, std::string suffix) {
        engine::SetFileFaultHook([=](engine::FileCall c, const std::string& path) {
            const bool hit = c == call && path.size() >= suffix.size() &&
                             path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
            return hit ? error : 0;
        });
    }
    ~FileFault() { engine::SetFileFaultHook({}); }
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;
};

// The ways a damaged file at `path` cannot be moved aside: every name it
// could take is taken, or the directory refuses renames (read-only). A
// case's `block` sets it up; the fault hook it may set stays until cleared.
struct AsideBlocker {
    const char* what;
    std::function<void()> block;
};
inline std::vector<AsideBlocker> AsideBlockers(const std::string& path) {
    return {
        {"every aside name taken",
         [path] {
             TempDir::Write(path + ".damaged", "older");
             for (int n = 2; n <= 1000; ++n) TempDir::Write(path + ".damaged-" + std::to_string(n), "older");
         }},
        {"a read-only directory",
         [] {
             engine::SetFileFaultHook([](engine::FileCall c, const std::string&) {
                 return c == engine::FileCall::Rename ? EROFS : 0;
             });
         }},
    };
}

}  // namespace enginetest

#pragma once
// Makes one kind of system call of the file layer fail with `error` on
// paths that end in `suffix`, until it goes out of scope.

#include <string>

#include "engine/storage/AtomicFile.h"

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

}  // namespace enginetest

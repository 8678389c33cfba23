#pragma once
// Work handed over from any thread and run on the main thread, in the order
// it was posted, when the main thread drains the queue. Work posted while a
// drain runs waits for the next drain.

#include <functional>
#include <mutex>
#include <vector>

namespace Zandrel {

class MainThreadQueue {
public:
    void Post(std::function<void()> work) {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.push_back(std::move(work));
    }

    // Main thread only.
    void Drain() {
        std::vector<std::function<void()>> work;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            work.swap(pending_);
        }
        for (auto& w : work)
            if (w) w();
    }

    size_t Pending() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return pending_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace Zandrel

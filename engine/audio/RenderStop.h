#pragma once
// A thread that makes clips ahead of time (ClipRenderer) can be told to stop
// in the middle of one: the synthesiser's long loops ask Requested() now and
// then and give up, and the clip stays unmade, to be made whole by whoever
// needs it first.
//
//     std::atomic<bool> stop{false};
//     std::thread([&] { engine::RenderStop watch(stop); clip->Samples(); });
//     stop = true;  // the render on that thread ends within a few thousand samples

#include <atomic>

namespace engine {

class RenderStop {
public:
    // While it lives, Requested() on this thread reads `flag`.
    explicit RenderStop(const std::atomic<bool>& flag);
    ~RenderStop();
    RenderStop(const RenderStop&) = delete;
    RenderStop& operator=(const RenderStop&) = delete;

    // This thread was told to stop; false on a thread nobody watches.
    static bool Requested();

private:
    const std::atomic<bool>* outer_;
};

}  // namespace engine

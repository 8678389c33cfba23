#include "engine/audio/ClipRenderer.h"

#include <system_error>

#include "engine/audio/RenderStop.h"

namespace engine {

ClipRenderer::ClipRenderer(std::vector<std::shared_ptr<const AudioClip>> clips) : clips_(std::move(clips)) {
    try {
        thread_ = std::thread([this] {
            const RenderStop watch(stop_);  // a clip half made is given up at once
            for (const auto& clip : clips_) {
                if (stop_.load(std::memory_order_relaxed)) return;
                if (clip && clip->MadeAhead()) clip->Samples();
            }
        });
    } catch (const std::system_error&) {
        // No thread to spare: each clip is made on first use instead.
    }
}

void ClipRenderer::Finish() {
    if (thread_.joinable()) thread_.join();
}

ClipRenderer::~ClipRenderer() {
    stop_.store(true, std::memory_order_relaxed);
    if (thread_.joinable()) thread_.join();
}

}  // namespace engine

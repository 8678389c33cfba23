/*
 * Keeps a static queue of paths; taking it swaps in an empty vector, so each request is handed
 * over once.
 */
#include "engine/render/FrameCapture.h"

namespace engine {

void FrameCapture::Request(std::string path) { requests_.push_back(std::move(path)); }

std::vector<std::string> FrameCapture::TakeRequests() {
    std::vector<std::string> out;
    out.swap(requests_);
    return out;
}

void FrameCapture::Reset() {
    requests_.clear();
    finished_ = false;
}

}  // namespace engine

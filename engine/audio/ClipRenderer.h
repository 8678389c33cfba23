#pragma once
// Makes the samples of clips made on first use on a thread of its own, in
// the order given (all but those marked to be made only when they play), so that a host with a sound device neither starts late
// nor stalls its audio thread on them. Destroying it stops it in the middle
// of the clip being made (which stays unmade, to be made on first use) and
// waits for the thread.
//
//     engine::ClipRenderer renderer(engine::AudioClips::All());
//     RunTheGame();  // clips become IsReady() one after another

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class ClipRenderer {
public:
    explicit ClipRenderer(std::vector<std::shared_ptr<const AudioClip>> clips);
    ~ClipRenderer();
    ClipRenderer(const ClipRenderer&) = delete;
    ClipRenderer& operator=(const ClipRenderer&) = delete;

    // Waits until every clip is made.
    void Finish();

private:
    std::vector<std::shared_ptr<const AudioClip>> clips_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace engine

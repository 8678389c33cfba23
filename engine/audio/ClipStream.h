#pragma once
// The frames of a clip made a run at a time as it plays (long music),
// kept in a ring of blocks a little ahead of where it is heard. Its source
// is made ready once (Prepare, on any thread), then the main thread tops
// the ring up every frame (Fill) while the audio thread reads (At), which
// never waits: a block not made yet reads as missing. Samples are kept as
// a whole clip keeps them (16-bit), so a streamed clip sounds as the same
// clip made whole. The ring follows the one voice last heard; another voice
// of the same clip elsewhere finds its blocks missing.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class ClipSource {
public:
    virtual ~ClipSource() = default;
    // The work before the first frame can be given; false when told to stop
    // (RenderStop), which keeps what was done for the next call.
    virtual bool Prepare() = 0;
    // About `frames` frames' share of that work; true once it is all done.
    // Where no thread can do it aside, it is spread over frames this way.
    virtual bool PrepareSome(size_t frames) {
        (void)frames;
        return Prepare();
    }
    // `count` frames (interleaved, in -1..1) from frame `from`, round the end as often as it takes.
    virtual void Read(size_t from, size_t count, float* out) = 0;
};

class ClipStream {
public:
    static constexpr size_t BLOCKS = 32;  // in the ring
    static constexpr size_t BLOCK_FRAMES = 2048;  // about, so that the ring holds 1.5 s at 44.1 kHz
    static constexpr size_t BLOCKS_PER_FILL = 4;  // a frame's share of the work

    ClipStream(std::unique_ptr<ClipSource> source, size_t frames, int channels);
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;

    bool Prepare();
    // Prepare a share at a time (ClipSource::PrepareSome): true once prepared.
    bool PrepareSome(size_t frames);
    bool Prepared() const { return prepared_.load(std::memory_order_acquire); }
    // Main thread: makes some of the blocks from the one last heard on.
    void Fill();
    // Audio thread: where the voice is now (the ring is kept from here on).
    void Heard(size_t frame) {
        const size_t block = frame / blockFrames_;
        if (block != heard_.load(std::memory_order_relaxed)) heard_.store(block, std::memory_order_release);
    }
    // Audio thread: the frame's first two channels in -1..1 (the first for
    // both of a mono clip); false while its block is not made. A block
    // overwritten as it was read reads as not made.
    bool Frame(size_t frame, float& left, float& right) const {
        const size_t block = frame / blockFrames_;
        const Slot& slot = slots_[block % BLOCKS];
        if (slot.holds.load(std::memory_order_acquire) != block) return false;
        const int16_t* s = &samples_[((block % BLOCKS) * blockFrames_ + frame % blockFrames_) * channels_];
        left = static_cast<float>(s[0]) * kUnit;
        right = channels_ >= 2 ? static_cast<float>(s[1]) * kUnit : left;
        std::atomic_thread_fence(std::memory_order_acquire);
        return slot.holds.load(std::memory_order_relaxed) == block;
    }

private:
    static constexpr size_t kNone = SIZE_MAX;
    static constexpr float kUnit = 1.0f / 32768.0f;  // AudioClip::FULL_SCALE
    struct Slot {
        std::atomic<size_t> holds{kNone};
    };

    std::unique_ptr<ClipSource> source_;
    size_t frames_;
    size_t channels_;
    // A whole number of rings, so that the blocks after one another, round
    // the clip's end too, take the ring's slots in turn.
    size_t blocks_;
    size_t blockFrames_;
    std::vector<int16_t> samples_;  // BLOCKS blocks of BLOCK_FRAMES frames
    std::vector<Slot> slots_;
    std::vector<float> run_;
    std::atomic<size_t> heard_{0};
    std::atomic<bool> prepared_{false};
};

}  // namespace engine

/*
 * Keeps a ring of PCM blocks filled just ahead of the playing position. Prepare or PrepareSome
 * must succeed first, as Fill does nothing until then; Fill starts at the block in heard_ and
 * marks finished blocks in their slots for the reader.
 */
#include "engine/audio/ClipStream.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine {

// 100000 frames need two rings of 65536, so blocks_ is 64 and blockFrames_ is 100063 / 64 = 1563.
// The last block is then short, with 1531 frames.
ClipStream::ClipStream(std::unique_ptr<ClipSource> source, size_t frames, int channels)
    : source_(std::move(source)),
      frames_(frames),
      channels_(static_cast<size_t>(std::max(channels, 1))),
      blocks_(BLOCKS * std::max<size_t>(1, (frames + BLOCKS * BLOCK_FRAMES - 1) / (BLOCKS * BLOCK_FRAMES))),
      blockFrames_(std::max<size_t>(1, (frames + blocks_ - 1) / blocks_)),
      samples_(BLOCKS * blockFrames_ * channels_, 0),
      slots_(BLOCKS) {}

bool ClipStream::Prepare() {
    if (Prepared()) return true;
    if (!source_ || !source_->Prepare()) return false;
    prepared_.store(true, std::memory_order_release);
    return true;
}

bool ClipStream::PrepareSome(size_t frames) {
    if (Prepared()) return true;
    if (!source_ || !source_->PrepareSome(frames)) return false;
    prepared_.store(true, std::memory_order_release);
    return true;
}

void ClipStream::Fill() {
    if (!Prepared()) return;
    const size_t heard = heard_.load(std::memory_order_acquire);
    // The block heard and the ones after it, round the end; never the slot of
    // the block before it (BLOCKS - 1 ahead), which may still be being read.
    const size_t ahead = blocks_ == BLOCKS ? BLOCKS : BLOCKS - 2;
    size_t made = 0;
    for (size_t d = 0; d < ahead && made < BLOCKS_PER_FILL; ++d) {
        // With 64 blocks and block 62 heard, the next are 63, 0 and 1, in slots 31, 0 and 1.
        const size_t block = (heard + d) % blocks_;
        Slot& slot = slots_[block % BLOCKS];
        if (slot.holds.load(std::memory_order_relaxed) == block) continue;
        slot.holds.store(kNone, std::memory_order_release);
        const size_t from = std::min(block * blockFrames_, frames_), count = std::min(blockFrames_, frames_ - from);
        run_.resize(count * channels_);
        if (count > 0) source_->Read(from, count, run_.data());
        int16_t* dst = &samples_[(block % BLOCKS) * blockFrames_ * channels_];
        for (size_t i = 0; i < run_.size(); ++i) dst[i] = AudioClip::ToPcm(run_[i]);
        // Stored after the samples are written, so a reader that sees this block number also sees
        // its samples.
        slot.holds.store(block, std::memory_order_release);
        ++made;
    }
}

}  // namespace engine

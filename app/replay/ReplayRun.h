#pragma once
// Replaying a recording: read it and check it was made by this build on
// this content, start the game from the state it records (its options, its
// data directory's files in a directory of its own, its screen, clock and
// platform), feed its events through a HostDriver, and compare each frame's
// fingerprint and the final state dump with the recorded ones.
//
// Exit status: 0 when the replay ends in the recorded state, 1 when it
// parts from the recording (the first frame that differs is named), 2 when
// the file cannot be replayed here (damaged or cut short: its line number;
// another program version or other content: refused).

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/replay/ReplayFile.h"
#include "engine/host/HostEvent.h"

namespace app {

inline constexpr int kReplayDiffers = 1;
inline constexpr int kReplayRefused = 2;

// A recording ready to replay here, with the options it was played with.
struct LoadedReplay {
    std::string path;
    Replay replay;
    Options options;
    std::shared_ptr<const std::vector<engine::HostEvent>> events;
};

// Reads `options.replay`; nothing, with a line on `err`, when it cannot be replayed here.
std::optional<LoadedReplay> LoadReplay(const Options& options, std::ostream& err);

// The data directory a replay runs in: --data-dir when given (it must hold
// no data files), else a fresh temporary one, removed at the end. The
// recording's files are written into it.
class ReplayDataDirectory {
public:
    ReplayDataDirectory() = default;
    ~ReplayDataDirectory();
    ReplayDataDirectory(const ReplayDataDirectory&) = delete;
    ReplayDataDirectory& operator=(const ReplayDataDirectory&) = delete;

    bool Prepare(const LoadedReplay& loaded, std::string& error);
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    bool temporary_ = false;
};

// Puts the recorded platform in place: a headless one for a headless
// replay, else the current one, with the recorded screen and clock.
void ApplyRecordedPlatform(const ReplayHeader& header, bool headless);

// Follows a replay frame by frame against its recording.
class ReplayCheck {
public:
    explicit ReplayCheck(const Replay& replay);

    void Fed(const engine::HostEvent& event);
    // The verdict on the final dump, a line to `err`: the exit status.
    int Finish(const std::string& dump, std::ostream& err) const;

private:
    const Replay& replay_;
    std::vector<uint8_t> fingerprints_;  // recorded, one per frame
    long frames_ = 0;
    long firstDiffering_ = 0;  // 1-based; 0: none yet
};

// The path of the first difference between two dumps ("ball.position[0]"),
// with both values.
std::string FirstDifference(const std::string& recorded, const std::string& replayed);

// `roller --headless --replay FILE`: the final dump to `out`, the verdict to `err`.
int RunReplayHeadless(const Options& options, std::ostream& out, std::ostream& err);

struct DesktopBackend;

// `roller --replay FILE` in a window: the recording plays instead of the
// player (DesktopConfig::replay), and its verdict is told on stderr when it
// ends (the window stays open unless `closeAtEnd`). The exit status, or
// nothing when there is no display to open one on.
std::optional<int> ReplayInWindow(const Options& options, const DesktopBackend& desktop, bool closeAtEnd = false);

}  // namespace app

#pragma once
// The recording of a player's session on a windowed host (the desktop, the
// page): the host's hooks make it before the scenes load, feed it every
// event, toggle it on F9 and end it when the session ends; with --record it
// goes to that file as it is made. A fatal signal writes it beside a crash
// report (the desktop's; the page offers it for download).

#include <cstddef>
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/replay/SessionRecorder.h"
#include "engine/host/HostHooks.h"

namespace app {

class LiveRecording {
public:
    // `host`: "desktop" or "web", as the header names it.
    LiveRecording(Options options, std::string host) : options_(std::move(options)), host_(std::move(host)) {}

    engine::HostHooks Hooks();
    // Nothing until the host has set up (before its scenes load).
    SessionRecorder* Recorder() { return recorder_.get(); }
    // A dump for the host, recorded.
    std::string Dump(engine::Scene& scene);
    // The recording so far, ended with the dump of now; nothing before the host set up
    // or once it outgrew memory.
    std::optional<std::string> Snapshot(engine::Scene& scene);

private:
    Options options_;
    std::string host_;
    std::unique_ptr<SessionRecorder> recorder_;
    std::size_t vibrationsDumped_ = 0;
};

}  // namespace app

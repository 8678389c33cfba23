#pragma once
// The recording of the session running now, from its start: the header
// taken before the scenes load, then every event the host feeds the game
// (engine::HostDriver::onFed). It is kept in memory, up to kMemoryLimit, so
// that F9, the page's "save recording" and a crash report can write it at
// any moment; with --record it is also written to a file as it goes.
//
// A recording always starts where the session started: no other state can
// be rebuilt. F9 marks where the player asked for one (`mark`) and F9 again
// writes the whole of it, ended with the state dump of that moment.

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/Options.h"
#include "app/replay/ReplayFile.h"
#include "engine/core/Scene.h"
#include "engine/host/HostEvent.h"

namespace app {

// The state dump a recording ends with and a replay compares: the headless
// `dump` less its log lines, which tell of the host (its window, its
// timings) more than of the game.
std::string RecordedDump(engine::Scene& scene, std::size_t& vibrationsDumped);

// The header of a session starting now: the platform, its screen and clock
// and the data directory must be set up, and the scenes not yet loaded.
// `host` names the kind of host ("desktop", "web", "headless").
ReplayHeader StartingHeader(const Options& options, std::string_view host);

class SessionRecorder {
public:
    // What is kept in memory at most: at 60 frames a second about ten hours.
    static constexpr std::size_t kMemoryLimit = 32u << 20;

    explicit SessionRecorder(const ReplayHeader& header);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // From now on (the header first) every event also goes to the file at
    // `path`; false, logged, when it cannot be written.
    bool StreamTo(const std::string& path);

    void Fed(const engine::HostEvent& event);

    // A state dump of the running game for the host (the page's); it is
    // recorded, so a replay takes it at the same place.
    std::string Dump(engine::Scene& scene, std::size_t& vibrationsDumped);
    // The whole recording so far, ended with the state dump of now; the
    // session and its recording go on. Nothing once the recording outgrew memory.
    std::optional<std::string> Snapshot(engine::Scene& scene, std::size_t& vibrationsDumped);
    // The session ends: the streamed file gets its trailer and is closed.
    void Finish(engine::Scene& scene, std::size_t& vibrationsDumped);

    // F9: marks the place and says so, or (the second time) writes the
    // recording into `dir` as "recording-<date>-<time>.replay" and says where.
    void Toggle(engine::Scene& scene, std::size_t& vibrationsDumped, const std::string& dir);

    // Writes the recording with a `crash` trailer to `fd` without taking
    // memory: for a handler of a fatal signal.
    void WriteCrash(int fd, const char* reason) const;

    long Frames() const { return frames_; }
    bool Kept() const { return !overflowed_; }
    // The text kept in memory (the page reads it from there when the program has died).
    std::string_view HeaderText() const { return header_; }
    std::string_view BodyText() const { return body_; }

private:
    void Add(const std::string& line);

    std::string header_;
    std::string body_;
    engine::HostEventText text_;
    long frames_ = 0;
    bool overflowed_ = false;
    bool marked_ = false;
    std::FILE* stream_ = nullptr;
    std::string streamPath_;
};

// "<dir>/<prefix><date>-<time><extension>" on the local clock, numbered
// ("-2", ...) when taken; the working directory without `dir`.
std::string TimestampedPath(const std::string& dir, std::string_view prefix, std::string_view extension);

}  // namespace app

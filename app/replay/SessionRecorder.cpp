/*
 * Turns a running session into replay text: a header taken at the start, a line for each event,
 * then a trailer with the frame count and a state dump or a crash reason. Events come in through
 * Fed, which hands their text to Add, and Add writes it to the open stream and to a copy in
 * memory. The two end separately: the copy is dropped for good once it outgrows its limit, while
 * the stream runs on until Finish. Snapshot, Toggle and WriteCrash draw on the copy, Finish on the
 * stream.
 */
#include "app/replay/SessionRecorder.h"

#include <unistd.h>

#include <cstring>
#include <ctime>
#include <filesystem>

#include "app/StateDump.h"
#include "app/Version.h"
#include "app/replay/StartingState.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PersistentData.h"

namespace app {
namespace {

// Loops because write may take only part of the bytes it is given.
void WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) return;
        data += n;
        size -= static_cast<size_t>(n);
    }
}

}  // namespace

std::string RecordedDump(engine::Scene& scene, std::size_t& vibrationsDumped) {
    nlohmann::ordered_json dump = DumpState(scene, vibrationsDumped);
    dump.erase("log");
    // Indent -1 puts the dump on one line; the replace handler writes U+FFFD for bytes that are
    // not valid UTF-8, where the default one would throw.
    return dump.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

ReplayHeader StartingHeader(const Options& options, std::string_view host) {
    const engine::Platform& platform = engine::Platform::Current();
    ReplayHeader h;
    h.version = std::string(kProgramVersion);
    h.platform = std::string(BuildArchitecture()) + " " + std::string(host);
    h.content = ContentDigest(ContentDir(options));
    h.seed = options.seed;
    h.clock = platform.UnixTime();
    h.width = platform.ScreenWidth();
    h.height = platform.ScreenHeight();
    h.dpi = engine::Screen::Dpi();
    h.mobile = platform.IsMobile();
    // Locales given in the options win over the platform's.
    h.locales = options.locales.empty() ? platform.PreferredLocales() : options.locales;
    // A locale that is no plain word cannot be written; the system would not give one.
    std::erase_if(h.locales, [](const std::string& l) { return l.empty() || l.find_first_of(" \t\r\n") != std::string::npos; });
    h.reducedMotion = platform.PrefersReducedMotion();
    h.dev = options.dev;
    h.requireConsent = options.requireConsent;
    h.ballSkin = options.ballSkin;
    h.environment = options.environment;
    h.files = DataFiles(engine::PersistentData::Directory());
    return h;
}

SessionRecorder::SessionRecorder(const ReplayHeader& header) : header_(WriteReplayHeader(header)) {}

SessionRecorder::~SessionRecorder() {
    if (stream_) std::fclose(stream_);
}

bool SessionRecorder::StreamTo(const std::string& path) {
    stream_ = std::fopen(path.c_str(), "w");
    if (!stream_) {
        engine::Log::Error("[Replay]: cannot write the recording " + path + ": " + std::strerror(errno));
        return false;
    }
    streamPath_ = path;
    std::fputs(header_.c_str(), stream_);
    // Events fed before the file was opened are in the body, so the file still starts where the
    // session did.
    std::fputs(body_.c_str(), stream_);
    return true;
}

void SessionRecorder::Add(const std::string& line) {
    // Comes before the overflow test: once the copy is gone, lines must still reach the file.
    if (stream_) {
        std::fputs(line.c_str(), stream_);
        std::fputc('\n', stream_);
    }
    if (overflowed_) return;
    // The 1 is the newline added below. A total of exactly 33554432 bytes (32 MB) still fits; the
    // line that would pass it drops the whole body, as a copy without its later events would not
    // lead to the present state.
    if (header_.size() + body_.size() + line.size() + 1 > kMemoryLimit) {
        overflowed_ = true;
        body_.clear();
        body_.shrink_to_fit();
        engine::Log::Warning("[Replay]: the session outgrew the " + std::to_string(kMemoryLimit >> 20) +
                             " MB a recording may keep in memory; from now on only --record FILE keeps it");
        return;
    }
    body_ += line;
    body_ += '\n';
}

void SessionRecorder::Fed(const engine::HostEvent& event) {
    // Goes on after an overflow, since Finish needs the count for the streamed file's trailer.
    if (event.kind == engine::HostEvent::Kind::Frame) ++frames_;
    Add(text_.Write(event));
}

std::string SessionRecorder::Dump(engine::Scene& scene, std::size_t& vibrationsDumped) {
    Fed(engine::HostEvent::Of(engine::HostEvent::Kind::Dump));
    return DumpText(scene, vibrationsDumped);
}

std::optional<std::string> SessionRecorder::Snapshot(engine::Scene& scene, std::size_t& vibrationsDumped) {
    if (overflowed_) {
        // Its dump is not taken: a replay of the streamed file would not know of it.
        return std::nullopt;
    }
    // Built before the Dump event is added below, so in this text the dump stands only in the
    // trailer.
    std::string text = header_ + body_ + WriteReplayEnd(frames_, RecordedDump(scene, vibrationsDumped));
    // The dump has taken what it reported (log lines, sounds, vibrations): a
    // replay of a later snapshot takes it here too.
    Fed(engine::HostEvent::Of(engine::HostEvent::Kind::Dump));
    return text;
}

void SessionRecorder::Finish(engine::Scene& scene, std::size_t& vibrationsDumped) {
    if (!stream_) return;
    std::fputs(WriteReplayEnd(frames_, RecordedDump(scene, vibrationsDumped)).c_str(), stream_);
    // ferror tells of earlier failed writes, but buffered bytes may first fail when fclose flushes
    // them, so both results count.
    const bool written = std::ferror(stream_) == 0;
    const bool closed = std::fclose(stream_) == 0;
    // Keeps the destructor from closing the file again and Add from writing to it.
    stream_ = nullptr;
    if (written && closed)
        engine::Log::Info("[Replay]: recorded " + std::to_string(frames_) + " frames into " + streamPath_);
    else
        engine::Log::Error("[Replay]: the recording " + streamPath_ + " could not be written whole");
}

void SessionRecorder::Toggle(engine::Scene& scene, std::size_t& vibrationsDumped, const std::string& dir) {
    if (!marked_) {
        marked_ = true;
        Fed(engine::HostEvent::Of(engine::HostEvent::Kind::Mark));
        engine::Log::Info("[Replay]: recording; F9 again writes the recording");
        return;
    }
    // Reset before the snapshot, so the next F9 sets a new mark even when this one writes nothing.
    marked_ = false;
    const std::optional<std::string> text = Snapshot(scene, vibrationsDumped);
    if (!text) {
        engine::Log::Warning("[Replay]: nothing to write: the session outgrew the memory a recording may take");
        return;
    }
    const std::string path = TimestampedPath(dir, "recording-", ".replay");
    if (engine::WriteFileAtomically(path, *text))
        engine::Log::Info("[Replay]: wrote " + path + " (" + std::to_string(frames_) +
                          " frames); replay it with: roller --headless --replay " + path);
}

void SessionRecorder::WriteCrash(int fd, const char* reason) const {
    WriteAll(fd, header_.data(), header_.size());
    if (!overflowed_) WriteAll(fd, body_.data(), body_.size());
    // The count by hand: nothing here may take memory.
    char digits[24];
    size_t n = 0;
    // After an overflow no events are written, so the count is 0 to agree with them.
    long frames = overflowed_ ? 0 : frames_;
    // Digits come out lowest first, so 205 is stored as 5, 0, 2 and written backwards below.
    // Testing at the end gives a count of 0 its one digit.
    do {
        digits[n++] = static_cast<char>('0' + frames % 10);
        frames /= 10;
    } while (frames > 0 && n < sizeof digits);
    WriteAll(fd, "crash ", 6);
    for (size_t i = n; i > 0; --i) WriteAll(fd, &digits[i - 1], 1);
    WriteAll(fd, " ", 1);
    WriteAll(fd, reason, std::strlen(reason));
    WriteAll(fd, "\n", 1);
}

std::string TimestampedPath(const std::string& dir, std::string_view prefix, std::string_view extension) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::filesystem::path base =
        std::filesystem::path(dir.empty() ? "." : dir) / (std::string(prefix) + stamp);
    std::string path = base.string() + std::string(extension);
    // When x.replay exists it tries x-2.replay, then x-3.replay, up to the first free name.
    for (int n = 2; std::filesystem::exists(path); ++n) path = base.string() + "-" + std::to_string(n) + std::string(extension);
    return path;
}

}  // namespace app

#pragma once
// A recorded session as text: a header saying what the session started
// from, then every event the host fed the game (engine/host/HostEvent.h),
// then a trailer saying how it ended. One item a line; `#` starts a comment
// line; blank lines are skipped.
//
//     roller-replay 1                 the format
//     version 0.4.0                   the program that recorded it
//     platform x86_64 desktop         where (for the reader: replays run anywhere)
//     content 3f09a1c2d4e5b6a7        digest of the content directory
//     seed 1                          the random source's seed
//     clock 1767526734.5              the Unix clock at the start, seconds
//     screen 540 960 96               pixels and dots per inch at the start
//     mobile 0                        whether the platform was a phone's
//     locales de-AT en                the player's languages, best first (when any)
//     reduced-motion 1                the system asked for less motion (when it did)
//     option dev                      a run option that changes the game (dev,
//                                     require-consent, ball-skin NAME, environment NAME)
//     file settings.txt c2V0dGluZ3M=  a file of the data directory at the start (base64)
//     start                           the events follow
//     16667 3a
//     down 270 480
//     ...
//     end 3600                        frames recorded
//     final {"frame":3600,...}        the state dump when the recording stopped
//
// A recording written as the program died ends `crash FRAMES REASON`
// instead of `end` and `final`.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/host/HostEvent.h"

namespace app {

inline constexpr int kReplayFormat = 1;

struct RecordedFile {
    std::string name;
    std::string bytes;
    bool operator==(const RecordedFile&) const = default;
};

struct ReplayHeader {
    int format = kReplayFormat;
    std::string version;
    std::string platform;
    std::string content;  // digest, 16 hexadecimal digits
    uint64_t seed = 1;
    double clock = 0;
    int width = 540, height = 960;
    float dpi = 0;
    bool mobile = false;
    std::vector<std::string> locales;
    bool reducedMotion = false;
    bool dev = false;
    bool requireConsent = false;
    std::string ballSkin, environment;
    std::vector<RecordedFile> files;
    bool operator==(const ReplayHeader&) const = default;
};

struct ReplayEnding {
    bool crashed = false;
    long frames = 0;
    std::string dump;   // `final`: one line of JSON
    std::string crash;  // `crash`: what killed the program
};

struct Replay {
    ReplayHeader header;
    std::vector<engine::HostEvent> events;
    ReplayEnding ending;
};

struct ReplayError {
    int line = 0;  // 1-based; 0 for the file as a whole
    std::string message;
};

using ParsedReplay = std::variant<Replay, ReplayError>;

// The header's lines, up to and including `start`, each ended.
std::string WriteReplayHeader(const ReplayHeader& header);
// The trailer of a recording that stopped: `end` and `final`, each ended.
std::string WriteReplayEnd(long frames, std::string_view dump);

// Reads a whole recording. A damaged line, a missing header field, events
// after the trailer or a file that ends without one is an error with its
// line number. The format is read only when it is this build's.
ParsedReplay ReadReplay(std::string_view text);

std::string Base64(std::string_view bytes);
// False for text that is not base64.
bool FromBase64(std::string_view text, std::string& bytes);

}  // namespace app

#pragma once
// Pictures a scene asks of its host: after the frame in which Request was
// called has been drawn, the host writes it to each requested path. A host
// without a renderer writes nothing. Finish() tells a capturing host that
// no more pictures will come, so it can stop.
//
//   engine::FrameCapture::Request(dir + "/" + name + ".png");

#include <string>
#include <vector>

namespace engine {

class FrameCapture {
public:
    static void Request(std::string path);
    // The paths asked for since the last call, in order.
    static std::vector<std::string> TakeRequests();
    static void Finish() { finished_ = true; }
    static bool Finished() { return finished_; }
    // Forgets requests and the finish, for a new run.
    static void Reset();

private:
    inline static std::vector<std::string> requests_;
    inline static bool finished_ = false;
};

}  // namespace engine

#pragma once
// A count that moves whenever something the 3D scene is drawn from may have
// changed during a frame: an object moved, turned, scaled or changed parent;
// an object was made, activated or deactivated; a component was enabled or
// disabled; a material's colour or number changed; a burst of particles
// flew. Decoration worked out only as the scene is drawn (DrawPreparer)
// moves it then, between frames. A host compares it, with the UI's count
// (UIChanges), across a frame: when neither moved, nothing but decoration
// did, and the host may draw less often.

#include <cstdint>

namespace engine {

class SceneMotion {
public:
    static uint64_t Count() { return count_; }
    static void Note() { ++count_; }

    // Changes made while one lives are decoration worked out for drawing:
    // they leave the count where it was, wherever the drawing is prepared
    // (between frames, or within one for the frame's fingerprint).
    class Decoration {
    public:
        Decoration() : at_(count_) {}
        ~Decoration() { count_ = at_; }
        Decoration(const Decoration&) = delete;
        Decoration& operator=(const Decoration&) = delete;

    private:
        uint64_t at_;
    };

private:
    static inline uint64_t count_ = 0;
};

}  // namespace engine

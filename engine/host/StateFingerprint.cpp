/*
 * Folds the state of a run into one number, a word at a time. StateFingerprint feeds the Digest
 * the clocks, random state and screen, then the objects in the scene's own order, so two runs
 * agree only if order and values do.
 */
#include "engine/host/StateFingerprint.h"

#include "engine/core/BitCast.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

class Digest {
public:
    void Add(uint64_t word) {
        h_ = (h_ ^ word) * 0x100000001b3ull;
        // Multiplying carries a change only towards the higher bits; this brings it back down.
        h_ ^= h_ >> 29;
    }
    // Numbers go in as their bits, so the smallest difference counts, even 0.0 against -0.0.
    void Add(float value) { Add(static_cast<uint64_t>(BitCast<uint32_t>(value))); }
    void Add(double value) { Add(BitCast<uint64_t>(value)); }
    void Add(Vec3 v) {
        Add((static_cast<uint64_t>(BitCast<uint32_t>(v.x)) << 32) | BitCast<uint32_t>(v.y));
        Add(v.z);
    }
    // Folds the upper half into the lower, so the low byte HostDriver keeps depends on more of the
    // state.
    uint64_t Value() const { return h_ ^ (h_ >> 32); }

private:
    uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace

uint64_t StateFingerprint(Scene& scene) {
    // Placements are read: what is worked out only for a picture is worked
    // out first, so a host that draws and one that does not agree.
    scene.PrepareDraw();
    Digest d;
    d.Add(static_cast<uint64_t>(Time::FrameCount()));
    d.Add(Time::TimeSinceStart());
    d.Add(Time::TimeScale());
    d.Add(Platform::Current().UnixTime());
    for (uint32_t word : Random::State()) d.Add(static_cast<uint64_t>(word));
    d.Add((static_cast<uint64_t>(static_cast<uint32_t>(Screen::Width())) << 32) |
          static_cast<uint32_t>(Screen::Height()));
    for (const auto& object : scene.Objects()) {
        // An object already destroyed but still listed must not change the digest.
        if (object->IsDestroyed()) continue;
        d.Add(static_cast<uint64_t>(object->ActiveInHierarchy()));
        const Transform& t = object->transform();
        d.Add(t.LocalPosition());
        const Quat q = t.LocalRotation();
        d.Add(Vec3{q.x, q.y, q.z});
        d.Add(q.w);
        d.Add(t.LocalScale());
    }
    return d.Value();
}

}  // namespace engine

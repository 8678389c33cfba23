#pragma once
// A burst of particles as plain data: Play() throws `burst.count` particles
// out from the object's world position; each lives `burst.lifetime` seconds
// of scaled time. The renderer draws Particles() as camera-facing squares.
// Its random draws come from its own stream, so effects never shift the
// game's seeded random sequence.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ParticleShape {
    Sphere,      // in every direction
    Hemisphere,  // around the object's up
    Circle,      // in the object's XZ plane
};

struct ParticleBurst {
    int count = 10;
    float lifetime = 1.0f;  // seconds of scaled time
    float speed = 1.0f;     // world units per second
    ColorRGBA color = ColorRGBA::White();
    // When not empty, each particle takes one of these (times `color`),
    // drawn at random: confetti.
    std::vector<ColorRGBA> colors;
    float size = 0.1f;      // world units
    float sizeSpread = 0;   // share by which a particle may be smaller or larger
    float gravity = 0.0f;   // world units per second squared, along world -Y
    bool fadeOut = true;    // alpha falls to 0 over a particle's life
    ParticleShape shape = ParticleShape::Sphere;
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    ColorRGBA color;
    float size = 0;
    float age = 0;  // seconds since emission
};

class ParticleEffect : public Component {
public:
    ParticleEffect();

    ParticleBurst burst;

    bool PlayOnAwake() const { return playOnAwake_; }
    // When on, the effect plays every time it becomes enabled (a pooled
    // effect plays each time it is handed out). The burst leaves at the
    // effect's next Update, so whoever enabled it can still place it and
    // set it up; IsPlaying() is already true meanwhile.
    void SetPlayOnAwake(bool on);

    // Starts a fresh burst, replacing what is still flying.
    void Play();
    void Stop();
    // True until the last burst's lifetime has passed in scaled time.
    bool IsPlaying() const;

    // Worked out on first read after each Update: headless, nobody reads them.
    const std::vector<Particle>& Particles() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Simulate();
    // Neither flying nor waiting to play: Update would do nothing, and a
    // board holds hundreds of such effects.
    void IdleWhenDone();
    float NextUnit();  // uniform in [0, 1)

    // The particles' state at the last simulated frame, before it is spread over them.
    struct Frame {
        float age = 0;
        Vec3 fall;
        float fallSpeed = 0;
        float fade = 1;
    };

    struct Emission {
        Vec3 origin;
        Vec3 velocity;
        ColorRGBA color;
        float size;
    };
    std::vector<Emission> emissions_;
    mutable std::vector<Particle> particles_;
    Frame frame_;
    mutable bool particlesStale_ = false;
    double playTime_ = 0;
    bool playing_ = false;
    bool playOnAwake_ = true;
    bool autoPlayPending_ = false;
    uint32_t rng_;
};

}  // namespace engine

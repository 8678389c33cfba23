/*
 * Throws a burst of particles and works out their flight from the time since launch, not step by
 * step. Play records each particle's start as an emission, Simulate reduces a frame to a few
 * values common to the burst, and Particles combines the two when somebody reads them. Enabling
 * only arms a waiting burst, which the next Update launches. A change to playing_ or
 * autoPlayPending_ must be followed by IdleWhenDone, or the idle state goes out of date.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/core/SceneMotion.h"

#include <cmath>

#include "engine/core/PortableMath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Each effect gets its own stream; the sequence of seeds is fixed, so a
// run repeats exactly.
uint32_t NextSeed() {
    static uint32_t counter = 0;
    uint32_t x = ++counter * 0x9E3779B9u;
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    // The xorshift in NextUnit would stay at 0 for ever if seeded with 0.
    return x ? x : 1u;
}

}  // namespace

ParticleEffect::ParticleEffect() : rng_(NextSeed()) { IdleWhenDone(); }

void ParticleEffect::IdleWhenDone() { SetIdle(!playing_ && !autoPlayPending_); }

float ParticleEffect::NextUnit() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, still
    // below 1.
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

// Turning this off cancels a waiting burst but leaves a flying one alone. Turning it on takes
// effect at the next OnEnable.
void ParticleEffect::SetPlayOnAwake(bool on) {
    playOnAwake_ = on;
    if (!on) autoPlayPending_ = false;
    IdleWhenDone();
}

void ParticleEffect::Play() {
    autoPlayPending_ = false;
    emissions_.clear();
    const int count = std::max(0, burst.count);
    const Transform& t = transform();
    // Read once at launch, so particles already flying don't follow the object when it moves.
    const Vec3 origin = t.Position();
    const Quat rotation = t.Rotation();
    for (int i = 0; i < count; ++i) {
        Vec3 dir;
        const float phi = 2 * Mathf::PI * NextUnit();
        float sinPhi, cosPhi;
        math::SinCos(phi, sinPhi, cosPhi);
        if (burst.shape == ParticleShape::Circle) {
            dir = rotation * Vec3{cosPhi, 0, sinPhi};
        } else {
            // An even draw of height, with the ring radius to match, spreads directions evenly
            // over the sphere; a draw of 0.75 gives y = 0.5 and r = 0.866.
            const float y = 2 * NextUnit() - 1;
            const float r = std::sqrt(std::max(0.0f, 1 - y * y));
            Vec3 local{r * cosPhi, y, r * sinPhi};
            if (burst.shape == ParticleShape::Hemisphere) {
                local.y = std::fabs(y);
                dir = rotation * local;
            } else {
                dir = local;
            }
        }
        ColorRGBA color = burst.color;
        if (!burst.colors.empty()) {
            // With 3 colours a draw of 0.7 picks index 2. The min guards against the product
            // rounding up to the size.
            const size_t pick = std::min(burst.colors.size() - 1, static_cast<size_t>(NextUnit() * burst.colors.size()));
            color = burst.colors[pick] * burst.color;
        }
        // Only effects that vary draw for it, so the others keep their sequence.
        const float size = burst.sizeSpread > 0 ? burst.size * (1 + burst.sizeSpread * (2 * NextUnit() - 1)) : burst.size;
        emissions_.push_back({origin, dir * burst.speed, color, size});
    }
    playTime_ = Time::TimeSinceStart();
    playing_ = true;
    IdleWhenDone();
    // Needs playTime_ and playing_ set first. With a lifetime of 0 or less it stops the burst at
    // once.
    Simulate();
}

void ParticleEffect::Stop() {
    autoPlayPending_ = false;
    playing_ = false;
    emissions_.clear();
    particles_.clear();
    particlesStale_ = false;
    IdleWhenDone();
}

bool ParticleEffect::IsPlaying() const {
    return autoPlayPending_ || (playing_ && Time::TimeSinceStart() - playTime_ < static_cast<double>(burst.lifetime));
}

void ParticleEffect::OnEnable() {
    if (playOnAwake_) autoPlayPending_ = true;
    IdleWhenDone();
}

void ParticleEffect::OnDisable() { Stop(); }

void ParticleEffect::Update() {
    SceneMotion::Note();  // flying or about to
    // Play simulates its first frame itself.
    if (autoPlayPending_)
        Play();
    else
        Simulate();
}

void ParticleEffect::Simulate() {
    if (!playing_ || Time::TimeSinceStart() - playTime_ >= static_cast<double>(burst.lifetime)) {
        if (playing_) Stop();
        return;
    }
    const float age = static_cast<float>(Time::TimeSinceStart() - playTime_);
    const float life = burst.lifetime;
    frame_.age = age;
    // Gravity, lifetime and fadeOut are read from `burst` each frame, so changing them affects
    // particles in flight, while speed, colour and size were fixed by Play. Gravity 10 at age 0.5
    // gives a fall of -1.25 and a fall speed of -5.
    frame_.fall = Vec3{0, -0.5f * burst.gravity * age * age, 0};
    frame_.fallSpeed = -burst.gravity * age;
    frame_.fade = burst.fadeOut ? Mathf::Clamp01(1 - age / life) : 1.0f;
    particlesStale_ = true;
}

const std::vector<Particle>& ParticleEffect::Particles() const {
    if (!particlesStale_) return particles_;
    particlesStale_ = false;
    // Particle i belongs to emission i. The returned vector is reused, so its contents change with
    // later frames.
    particles_.resize(emissions_.size());
    for (size_t i = 0; i < emissions_.size(); ++i) {
        const Emission& e = emissions_[i];
        Particle& p = particles_[i];
        p.position = e.origin + e.velocity * frame_.age + frame_.fall;
        p.velocity = e.velocity + Vec3{0, frame_.fallSpeed, 0};
        p.color = e.color;
        p.color.a *= frame_.fade;
        p.size = e.size;
        p.age = frame_.age;
    }
    return particles_;
}

}  // namespace engine

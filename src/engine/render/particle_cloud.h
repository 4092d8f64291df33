#pragma once

#include <vector>

#include "engine/json/record.h"
#include "engine/render/draw_list.h"
#include "engine/render/ramp.h"

namespace engine {

/// Where particles start and which way they leave, in the emitter's axes.
///   Sphere  within `radius`, outwards
///   Cone    on a level disc of `radius`, within `angle` of +y
///   Ring    on a level circle, at `angle` from +y (90 is straight outwards)
///   Circle  on a circle in the xy plane, outwards
///   Box     within `box`, along +y
ENGINE_ENUM(EmitterShape, Sphere, Cone, Ring, Circle, Box)

/// How a particle's picture is turned: to the camera, level with the ground, with its right edge leading, or
/// turning over like paper.
ENGINE_ENUM(ParticleFacing, Camera, Ground, Velocity, Tumbling)

/// Each pair is the range that a particle draws its value from; content may give one number for both ends.
struct ParticleSettings {
    float rate = 0;              ///< Particles a second.
    float rateOverDistance = 0;  ///< Particles for each unit that the emitter travels.
    int burst = 0;               ///< Particles at the start of each round.
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};
    bool worldSpace = true;  ///< Particles stay behind when the emitter moves.

    Vec2 lifetime{1};  ///< Seconds.
    Vec2 speed{0};
    float gravity = 0;  ///< Units/s² downwards; negative rises.
    float drag = 0;     ///< The speed falls by a factor of e in 1 / drag seconds.
    float orbit = 0;    ///< Degrees a second about the vertical through the emitter.

    ParticleFacing facing = ParticleFacing::Camera;
    Vec2 size{1};               ///< Height.
    float aspect = 1;           ///< Width / height.
    Vec2 rotation{0};           ///< Degrees.
    Vec2 spin{0};               ///< Degrees a second.
    std::vector<Color> colors;  ///< Each particle draws one; white if there are none.
    Ramp<float> sizeOverLife;
    Ramp<float> alphaOverLife;
    Ramp<Color> colorOverLife;

    ENGINE_RECORD(rate, rateOverDistance, burst, maxParticles, shape, radius, angle, box, worldSpace, lifetime, speed,
                  gravity, drag, orbit, facing, size, aspect, rotation, spin, colors, sizeOverLife, alphaOverLife,
                  colorOverLife)
};

/// One particle as it looks now, in the world.
struct ParticleQuad {
    Vec3 center;
    Vec3 right;  ///< From the centre to the middle of an edge.
    Vec3 up;
    Color color;
};

/// The live particles of one emitter. A particle is only its birth and its age: where it is gets worked out when it
/// is drawn, so an effect costs next to nothing while nobody looks, and is right whenever somebody does.
class ParticleCloud {
public:
    /// One particle, which has been under way for `age` seconds.
    void Emit(const ParticleSettings& settings, const Mat4& emitter, float age);
    /// The settings' burst, spaced evenly round the emitter's +y.
    void Burst(const ParticleSettings& settings, const Mat4& emitter);
    void Age(float seconds);
    void Clear() { particles_.clear(); }
    int Count() const { return static_cast<int>(particles_.size()); }

    /// Oldest first.
    std::vector<ParticleQuad> Quads(const ParticleSettings& settings, const Mat4& emitter, const Viewpoint& view) const;

private:
    struct Particle {
        Vec3 origin{};  ///< The emitter's place at birth, for a particle that stays behind.
        Vec3 offset{};
        Vec3 velocity{};
        Color color;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
    };

    void Add(const ParticleSettings& settings, const Mat4& emitter, float age, float bearing);
    static ParticleQuad QuadOf(const Particle& particle, const ParticleSettings& settings, const Mat4& toWorld,
                               const Viewpoint& view);

    std::vector<Particle> particles_;
};

}  // namespace engine

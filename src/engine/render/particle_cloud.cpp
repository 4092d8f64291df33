/*
 * Keeps each particle as its launch state and an age, and works out where it is only when quads
 * are asked for. Emit and Burst add particles, Age moves time on and drops the expired, and Quads
 * turns the rest into rectangles without changing them. Since nothing is integrated step by step,
 * a path doesn't depend on the frame rate. Settings are passed in on each call, so changing
 * gravity, drag or a curve also reshapes the flight of living particles.
 */
#include "engine/render/particle_cloud.h"

#include "engine/core/random.h"

namespace engine {
namespace {

constexpr float kFullTurn = 360;
// Below this the drag formula would divide by almost nothing, so After leaves drag out.
constexpr float kLeastDrag = 0.01f;
constexpr float kTumblesPerTurn = 1.7f;  // out of step with the spin, so that no two moments look alike

// A place and the way something moves there.
struct Motion {
    Vec3 position;
    Vec3 velocity;
};

float Draw(Vec2 range) {
    return CosmeticRandom().Range(range.x, range.y);
}

// The returned velocity is only a direction; Add multiplies it by the speed. `bearing` is in
// degrees around the up axis, and neither the sphere nor the box uses it.
Motion Launch(const ParticleSettings& settings, float bearing) {
    const Vec3 outward = AngleAxis(bearing, kUp) * kForward;
    const auto leaning = [&](float degrees) {
        return kUp * std::cos(glm::radians(degrees)) + outward * std::sin(glm::radians(degrees));
    };
    switch (settings.shape) {
        case EmitterShape::Sphere: {
            const Vec3 inside = CosmeticRandom().InsideUnitSphere();
            return {inside * settings.radius, Normalized(inside)};
        }
        case EmitterShape::Cone: {
            // A draw of 0.25 gives 0.5, as half the radius holds a quarter of the area. The same
            // value sets the lean: with an angle of 30, a particle halfway out leans 15 degrees
            // and one at the centre flies straight up.
            const float out = std::sqrt(Draw({0, 1}));  // even over the disc
            return {outward * out * settings.radius, leaning(out * settings.angle)};
        }
        case EmitterShape::Ring: return {outward * settings.radius, leaning(settings.angle)};
        case EmitterShape::Circle: {
            // Turns the ground circle upright by using its z as height.
            const Vec3 upright(outward.x, outward.z, 0);
            return {upright * settings.radius, upright};
        }
        case EmitterShape::Box: break;
    }
    // Subtracting 0.5 centres the box on the emitter: a width of 4 gives -2 to 2.
    return {(Vec3{Draw({0, 1}), Draw({0, 1}), Draw({0, 1})} - 0.5f) * settings.box, kUp};
}

// The exact solution of flight under gravity and drag.
Motion After(float seconds, const Motion& start, const ParticleSettings& settings) {
    const Vec3 pull = -kUp * settings.gravity;
    if (settings.drag < kLeastDrag) {
        // From rest under gravity 10, two seconds give a fall of 10 * 1 * 2 = 20 and a speed of
        // 20.
        return {start.position + (start.velocity + pull * (seconds / 2)) * seconds, start.velocity + pull * seconds};
    }
    // Drag pulls the velocity towards this one, 5 downwards for gravity 10 and drag 2. Only the
    // excess over it fades, by the factor `left`.
    const Vec3 terminal = pull / settings.drag;
    const Vec3 excess = start.velocity - terminal;
    const float left = std::exp(-settings.drag * seconds);
    return {start.position + terminal * seconds + excess * ((1 - left) / settings.drag), terminal + excess * left};
}

// The picture's right and up, of length 1 unless it is seen at a slant.
std::pair<Vec3, Vec3> Axes(ParticleFacing facing, float degrees, Vec3 velocity, const Viewpoint& view) {
    if (facing == ParticleFacing::Velocity) {
        // Removes the motion towards or away from the eye, so the picture lies flat to the view.
        // If nothing remains, it is drawn like one that faces the camera.
        const Vec3 along = Normalized(velocity - view.forward * glm::dot(velocity, view.forward));
        if (along != Vec3(0)) return {along, glm::cross(view.forward, along)};
    }
    const Vec3 right = facing == ParticleFacing::Ground ? kRight : view.right;
    const Vec3 up = facing == ParticleFacing::Ground ? kForward : view.up;
    const float turn = glm::radians(degrees);
    // Shortening the up axis by a cosine makes a flat picture seem to tilt; below 0 it shows
    // flipped.
    const float slant = facing == ParticleFacing::Tumbling ? std::cos(turn * kTumblesPerTurn) : 1;
    return {right * std::cos(turn) + up * std::sin(turn), (up * std::cos(turn) - right * std::sin(turn)) * slant};
}

float ScaleOf(const Mat4& emitter) {
    // Reads the scale from the emitter's y axis alone, so stretching along x or z doesn't change a
    // particle's size.
    return glm::length(Vec3(emitter[1]));
}

}  // namespace

// With an `age` above 0 the particle starts partway along its path, as if emitted that long ago.
void ParticleCloud::Emit(const ParticleSettings& settings, const Mat4& emitter, float age) {
    Add(settings, emitter, age, Draw({0, kFullTurn}));
}

void ParticleCloud::Burst(const ParticleSettings& settings, const Mat4& emitter) {
    // The burst is spread evenly from a random start: 4 particles stand 90 degrees apart.
    const float first = Draw({0, kFullTurn});
    for (int i = 0; i < settings.burst; ++i) {
        Add(settings, emitter, 0, first + kFullTurn * static_cast<float>(i) / static_cast<float>(settings.burst));
    }
}

void ParticleCloud::Add(const ParticleSettings& settings, const Mat4& emitter, float age, float bearing) {
    // At the limit new particles are dropped, and the old ones stay.
    if (Count() >= settings.maxParticles) return;
    const Motion launch = Launch(settings, bearing);
    const int colorCount = static_cast<int>(settings.colors.size());
    Particle particle{.offset = launch.position,
                      .velocity = launch.velocity * Draw(settings.speed),
                      .color = colorCount > 0 ? settings.colors[CosmeticRandom().Range(0, colorCount)] : kWhite,
                      .age = age,
                      .lifetime = Draw(settings.lifetime),
                      .size = Draw(settings.size),
                      .rotation = Draw(settings.rotation),
                      .spin = Draw(settings.spin)};
    // World-space particles take on the emitter's placement now and then ignore its movement. The
    // others stay in its space and follow it, since Quads applies the current matrix. `origin` is
    // kept apart from `offset` so that the orbit turns around the launch point.
    if (settings.worldSpace) {
        particle.origin = emitter[3];
        particle.offset = glm::mat3(emitter) * particle.offset;
        particle.velocity = glm::mat3(emitter) * particle.velocity;
        particle.size *= ScaleOf(emitter);
    }
    // Together with Age this keeps `age` below `lifetime`, on which the division in QuadOf relies.
    if (particle.age < particle.lifetime) particles_.push_back(particle);
}

// One pass over the particles, which are many: each ages, and those still alive close up behind the gone.
void ParticleCloud::Age(float seconds) {
    auto kept = particles_.begin();
    for (auto particle = particles_.begin(); particle != particles_.end(); ++particle) {
        particle->age += seconds;
        if (particle->age >= particle->lifetime) continue;
        if (kept != particle) *kept = *particle;
        ++kept;
    }
    // The order of the survivors is kept, so quads don't swap places when others expire.
    particles_.erase(kept, particles_.end());
}

std::vector<ParticleQuad> ParticleCloud::Quads(const ParticleSettings& settings, const Mat4& emitter,
                                               const Viewpoint& view) const {
    std::vector<ParticleQuad> quads;
    quads.reserve(particles_.size());
    // The emitter is already part of world-space particles; using it again would move and scale
    // them twice.
    const Mat4 toWorld = settings.worldSpace ? Mat4(1) : emitter;
    for (const Particle& particle : particles_) quads.push_back(QuadOf(particle, settings, toWorld, view));
    return quads;
}

ParticleQuad ParticleCloud::QuadOf(const Particle& particle, const ParticleSettings& settings, const Mat4& toWorld,
                                   const Viewpoint& view) {
    const Motion motion = After(particle.age, {particle.offset, particle.velocity}, settings);
    // The orbit turns position and velocity alike, so a picture aligned with its velocity follows
    // the curved path.
    const Quat orbit = AngleAxis(settings.orbit * particle.age, kUp);
    const Vec3 velocity = glm::mat3(toWorld) * (orbit * motion.velocity);
    const auto [right, up] = Axes(settings.facing, particle.rotation + particle.spin * particle.age, velocity, view);

    const float life = particle.age / particle.lifetime;
    // The axes run from the centre to the edges, hence the half. `aspect` stretches only the
    // width.
    const float half = particle.size * settings.sizeOverLife.At(life, 1) * ScaleOf(toWorld) / 2;
    Color color = particle.color * settings.colorOverLife.At(life, kWhite);
    color.a *= settings.alphaOverLife.At(life, 1);
    return {toWorld * Vec4(particle.origin + orbit * motion.position, 1), right * half * settings.aspect, up * half,
            color};
}

}  // namespace engine

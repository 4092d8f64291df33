/*
 * Turns elapsed time and distance travelled into particles, and draws them. Begin resets the
 * round; each Advance then ages the cloud, works out how much of the frame counts for emission and
 * hands that through EmitOver to EmitSpread. AddTo and FlatQuads read the same cloud, in the world
 * or in the emitter's own space. The start delay already counts as Emitting, and a round that
 * doesn't loop ends in Fading.
 */
#include "engine/render/particle_emitter.h"

#include <numbers>

#include "engine/scene/description.h"
#include "engine/scene/object.h"

namespace engine {

ENGINE_COMPONENT(ParticleEmitter);

void ParticleEmitter::Play() {
    for (const auto& emitter : Family()) {
        // Begin leaves the cloud alone, so particles from an earlier run live on through a
        // restart.
        if (emitter->IsLive() && emitter->state_ != State::Emitting) emitter->Begin();
    }
}

void ParticleEmitter::Stop() {
    for (const auto& emitter : Family()) emitter->state_ = State::Stopped;
}

void ParticleEmitter::Clear() {
    for (const auto& emitter : Family()) emitter->cloud_.Clear();
}

bool ParticleEmitter::IsPlaying() const {
    // After Stop this is false at once, even with particles still out, because only Fading looks
    // at the count.
    return state_ == State::Emitting || (state_ == State::Fading && cloud_.Count() > 0);
}

void ParticleEmitter::HideFromCameras() {
    seenByCameras_ = false;
    settings_.worldSpace = false;
}

std::vector<ParticleQuad> ParticleEmitter::FlatQuads() const {
    return Tinted(cloud_.Quads(settings_, Mat4(1), Viewpoint{}));
}

Rect ParticleEmitter::FlatReach() const {
    const ParticleSettings& settings = settings_;
    const float seconds = LongestLifetime();
    const float travel = std::max(std::abs(settings.speed.x), std::abs(settings.speed.y)) * seconds;
    // Fall is added both upwards and downwards, so negative gravity is covered too. A speed of 2,
    // gravity of 4 and lifetime of 1.5 give a travel of 3 and a fall of 4.5.
    const float fall = std::abs(settings.gravity) * seconds * seconds / 2;
    // A particle that turns reaches as far as its corners.
    const bool turns = settings.rotation != Vec2(0) || settings.spin != Vec2(0);
    const float largest = std::max(settings.size.x, settings.size.y) / 2 * std::max(settings.aspect, 1.f) *
                          (turns ? std::numbers::sqrt2_v<float> : 1.f);
    const Vec2 born = settings.shape == EmitterShape::Box ? Vec2(settings.box) / 2.f : Vec2(settings.radius);
    const Vec2 half = born + Vec2(travel + largest) + Vec2(0, fall);
    return {-half, half};
}

void ParticleEmitter::AddTo(DrawList& list) const {
    if (cloud_.Count() == 0 || !seenByCameras_) return;
    BeginSprites(list);
    for (const ParticleQuad& quad : Tinted(cloud_.Quads(settings_, Self()->LocalToWorld(), list.View()))) {
        list.AddQuad(quad.center, quad.right, quad.up, quad.color);
    }
}

void ParticleEmitter::Describe(Description& description) {
    Effect::Describe(description);
    ENGINE_FIELDS(description, duration_, startDelay_, looping_, prewarm_, playOnEnable_);
    ENGINE_METHOD(description, Play);
    ENGINE_METHOD(description, Stop);
    ENGINE_METHOD(description, Clear);
    settings_.ListFields(description);
}

void ParticleEmitter::OnEnable() {
    Effect::OnEnable();
    if (playOnEnable_) Begin();
}

void ParticleEmitter::OnDisable() {
    state_ = State::Stopped;
    cloud_.Clear();
    Effect::OnDisable();
}

void ParticleEmitter::Advance(float seconds) {
    // Ageing comes before emission, because EmitSpread already gives new particles their age at
    // the frame's end.
    cloud_.Age(seconds);
    if (state_ != State::Emitting || seconds <= 0) return;
    time_ += seconds;
    if (time_ < 0) return;
    // Without looping, a duration of 1 and a frame of 0.1 that ends at 1.05 give an overrun of
    // 0.05, so only 0.05 seconds emit. The min with time_ likewise cuts off the part that belonged
    // to the delay.
    const float overrun = looping_ ? 0 : std::max(time_ - duration_, 0.0f);
    EmitOver(std::max(std::min(seconds, time_) - overrun, 0.0f));
    if (time_ < duration_) return;
    if (!looping_) state_ = State::Fading;
    time_ = duration_ > 0 ? std::fmod(time_, duration_) : 0;
    burstDue_ = true;
}

std::vector<Ref<ParticleEmitter>> ParticleEmitter::Family() const {
    return Self()->GetAllInChildren<ParticleEmitter>(Search::All);
}

// Nothing leaves before the frame's end, so an effect may be started first and put in its place afterwards.
void ParticleEmitter::Begin() {
    state_ = State::Emitting;
    time_ = -startDelay_;
    burstDue_ = true;
    owed_ = 0;
    // Left empty until the first emission, so that moves made before it don't count as distance
    // travelled.
    lastPosition_.reset();
}

void ParticleEmitter::EmitOver(float seconds) {
    const Vec3 position = Self()->Position();
    if (!lastPosition_) {
        lastPosition_ = position;
        if (prewarm_) EmitSpread(settings_.rate * LongestLifetime(), LongestLifetime());
    }
    if (std::exchange(burstDue_, false)) cloud_.Burst(settings_, Self()->LocalToWorld());
    const float travelled = glm::distance(*lastPosition_, position);
    EmitSpread(settings_.rate * seconds + settings_.rateOverDistance * travelled, seconds);
    lastPosition_ = position;
}

// Each particle starts where and when it fell due, so that a fast emitter leaves a line and not a clump a frame.
void ParticleEmitter::EmitSpread(float amount, float seconds) {
    amount = std::min(amount, static_cast<float>(settings_.maxParticles));
    Mat4 pose = Self()->LocalToWorld();
    for (owed_ += amount; owed_ >= 1 && amount > 0; owed_ -= 1) {
        // With 0.4 owed and an amount of 2, the loop starts at 2.4 and emits at 0.7 and 0.2 of the
        // way back, leaving 0.4 owed.
        const float back = (owed_ - 1) / amount;
        pose[3] = Vec4(Lerp(Self()->Position(), *lastPosition_, back), 1);
        cloud_.Emit(settings_, pose, back * seconds);
    }
}

std::vector<ParticleQuad> ParticleEmitter::Tinted(std::vector<ParticleQuad> quads) const {
    for (ParticleQuad& quad : quads) quad.color = quad.color * GetColor();
    return quads;
}

}  // namespace engine

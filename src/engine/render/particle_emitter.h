#pragma once

#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/particle_cloud.h"

namespace engine {

/// Play, Stop and Clear also reach the emitters below its object. Disabling it stops and clears it.
class ParticleEmitter final : public Effect {
public:
    /// Starts from the beginning, unless it is emitting already. Does nothing while it is not live.
    void Play();
    /// Stops emitting; the particles already out live on.
    void Stop();
    void Clear();
    /// From Play until it is stopped, or its last particle is gone.
    bool IsPlaying() const;
    /// Whether it emits round after round until it is stopped, rather than once.
    bool IsLooping() const { return looping_; }
    int ParticleCount() const { return cloud_.Count(); }

    /// Seconds. A round of emission lasts the duration; the first begins after the delay.
    float Duration() const { return duration_; }
    float StartDelay() const { return startDelay_; }
    float LongestLifetime() const { return std::max(settings_.lifetime.x, settings_.lifetime.y); }
    ParticleSettings& Settings() { return settings_; }

    /// For whoever draws it in the cameras' place: its particles in its own space, as seen along +z.
    void HideFromCameras();
    std::vector<ParticleQuad> FlatQuads() const;
    /// The rectangle of that view that its particles can reach in their lifetime, wherever they are born.
    Rect FlatReach() const;

    void AddTo(DrawList& list) const override;
    void Describe(Description& description) override;

private:
    enum class State { Stopped, Emitting, Fading };

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

    std::vector<Ref<ParticleEmitter>> Family() const;
    void Begin();
    void EmitOver(float seconds);
    void EmitSpread(float amount, float seconds);
    std::vector<ParticleQuad> Tinted(std::vector<ParticleQuad> quads) const;

    ParticleSettings settings_;
    float duration_ = 1;
    float startDelay_ = 0;
    bool looping_ = false;
    bool prewarm_ = false;  ///< Begins as if it had been running for a while.
    bool playOnEnable_ = true;
    bool seenByCameras_ = true;

    State state_ = State::Stopped;
    float time_ = 0;  ///< Into the round; negative during the delay.
    bool burstDue_ = false;
    float owed_ = 0;  ///< The fraction of a particle that the last frame left over.
    std::optional<Vec3> lastPosition_;
    ParticleCloud cloud_;
};

}  // namespace engine

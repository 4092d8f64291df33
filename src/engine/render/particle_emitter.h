#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Play, Stop and Clear also reach the emitters below its object.
class ParticleEmitter final : public Component {
public:
    void Play();
    /// Stops emitting; the particles already out live on.
    void Stop();
    void Clear();
    bool IsPlaying() const;

    void Describe(Description& description) override;
};

}  // namespace engine

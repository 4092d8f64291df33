#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class ParticleEmitter;

/// Draws the particles of its object's ParticleEmitter on the canvas, around the widget's pivot.
class ParticleImage final : public Graphic {
public:
    /// Where in its object's space its particles can be drawn while it emits round after round, for a check of what
    /// they lie over for good; a burst is gone in a moment.
    std::optional<Rect> Reach() const;

private:
    void OnCreate() override;
    Artwork Paint(const PaintRequest& request, Atlas& atlas) override;

    Ref<ParticleEmitter> emitter_;
};

}  // namespace engine

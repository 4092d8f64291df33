#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class ParticleEmitter;

/// Draws the particles of its object's ParticleEmitter on the canvas, around the widget's pivot.
class ParticleImage final : public Graphic {
private:
    void OnCreate() override;
    Artwork Paint(const PaintRequest& request, Atlas& atlas) override;

    Ref<ParticleEmitter> emitter_;
};

}  // namespace engine

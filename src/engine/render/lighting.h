#pragma once

#include "engine/render/atmosphere.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// The sun, ambient light, shadows and fog of a place.
class Lighting final : public Component {
public:
    /// That of the last enabled Lighting on one of these layers, or plain daylight.
    static Atmosphere For(LayerMask layers);

    void Describe(Description& description) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Atmosphere atmosphere_;
};

}  // namespace engine

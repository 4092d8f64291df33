#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// Draws the world along its object's +z, to the screen or to a picture that an Image shows.
class Camera final : public Component {
public:
    /// The live camera tagged "MainCamera", or else the first that draws to the screen.
    static Ref<Camera> Main();

    /// Vertical, in degrees.
    float FieldOfView() const;
    void SetFieldOfView(float degrees);
    float Aspect() const;
    LayerMask Layers() const;
    void SetLayers(LayerMask layers);

    /// Pixels from the bottom left, with the distance in front of the camera as z.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 screenPoint) const;

    void Describe(Description& description) override;
};

/// Draws every live camera. Needs a current GL context.
void DrawCameras();

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/antialiasing.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

namespace gl {
class Texture;
}
class PictureTarget;
class WorldPainter;
struct Viewpoint;

/// Where the points of the world fall on the screen, while the camera and the screen stay as they are.
struct ScreenProjection {
    Mat4 view;
    Mat4 projection;
    Vec2 screen;

    /// Pixels from the bottom left, with the distance in front of the camera as z.
    Vec3 operator()(Vec3 point) const;
};

/// Draws the world along its object's +z, to the screen or to a picture that an Image shows.
class Camera final : public Component {
public:
    Camera();
    ~Camera() override;

    /// The live camera tagged "MainCamera", or else the first that draws to the screen.
    static Ref<Camera> Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    /// The screen's.
    float Aspect() const;
    LayerMask Layers() const { return layers_; }
    void SetLayers(LayerMask layers) { layers_ = layers; }
    /// One colour, or a gradient down the picture.
    void SetBackground(Color top, std::optional<Color> bottom = std::nullopt);
    /// Cameras draw to the screen from the lowest order up.
    int Order() const { return order_; }
    void SetOrder(int order) { order_ = order; }
    bool DrawsToScreen() const { return !toPicture_; }
    void SetDrawsToScreen(bool draws) { toPicture_ = !draws; }

    /// Pixels from the bottom left, with the distance in front of the camera as z.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The same for many points, with the camera's matrices worked out once.
    ScreenProjection Projector() const;
    /// The same onto a picture of that many pixels, as one that an Image shows.
    ScreenProjection Projector(Vec2 pixels) const;
    Ray ScreenToRay(Vec2 screenPoint) const;

    /// Draws what it sees now into a texture with premultiplied alpha and its bottom row at v = 0, and binds the
    /// screen again. Needs a current GL context.
    std::shared_ptr<const gl::Texture> DrawPicture(int width, int height);

    void Describe(Description& description) override;

private:
    friend void DrawCameras();

    void OnEnable() override;
    void OnDisable() override;

    /// What a projection depends on.
    struct Lens {
        float aspect, fieldOfView, orthographicSize, minAspect, near, far;

        bool operator==(const Lens&) const = default;
    };

    Viewpoint ViewpointFor(Vec2 pixels) const;
    /// Worked out again only when the lens or the screen has changed, since a frame asks for it many times.
    Mat4 Projection(float aspect) const;
    void Paint(WorldPainter& painter, Vec2 pixels, bool overOthers) const;

    float fieldOfView_ = 60;
    float orthographicSize_ = 0;  ///< Half the height seen; 0 for perspective.
    float minAspect_ = 0;         ///< On a narrower screen it sees more above and below, rather than less beside.
    float near_ = 0.3f;
    float far_ = 500;
    LayerMask layers_;
    std::optional<Color> background_;  ///< By default, sky blue on the screen and clear in a picture.
    std::optional<Color> backgroundBottom_;
    int order_ = 0;
    bool overlay_ = false;  ///< Draws over the cameras before it, without a background.
    bool toPicture_ = false;
    std::unique_ptr<PictureTarget> picture_;
    mutable std::optional<std::pair<Lens, Mat4>> projection_;
};

/// Draws every live camera to the screen, which it leaves bound. Needs a current GL context.
void DrawCameras();

void SetAntialiasing(Antialiasing method);

}  // namespace engine

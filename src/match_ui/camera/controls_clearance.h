#pragma once

#include "app/common.h"

namespace engine {
struct ScreenProjection;
}

namespace strivix {

class CameraFollow;
class PlayerBase;

/// The box on screen, in pixels from the bottom left, that holds the body of a character standing at `feet`, as the
/// camera would see it from `away` metres further on; none if the body is not in front of it.
std::optional<Rect> BodyOnScreen(const ScreenProjection& seen, Vec3 feet, Vec3 away = {});

/// The box on screen, in pixels from the bottom left, that holds a flat disc on the ground, as the camera would see it
/// from `away` metres further on; none if any of it is behind the camera.
std::optional<Rect> DiscOnScreen(const ScreenProjection& seen, Vec3 centre, float radius, Vec3 away = {});

/// A place drawn on the ground that the user runs to, such as a drill's ring: while it is shown the match camera's lens
/// keeps it clear of the stick and the buttons, as it keeps the steered character. Its picture is the disc that counts.
class ClearOfControls final : public Component {
public:
    /// Where the disc lies now, from the picture on this object.
    std::optional<std::pair<Vec3, float>> Disc() const;

    void Describe(Description& description) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Slides the match camera's lens away from its rig, just enough that the character the user steers, and a place that
/// it must run to (`ClearOfControls`), are never under the stick or a button, nor beyond a side of the screen: the
/// pitch's near corners lie under the thumbs, and so does a goal after the change of ends, and a narrow screen shows
/// less of the pitch than a character can run from the ball.
class ControlsClearance final : public Component {
public:
    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void ClearAfterTheRig();
    /// Sets the lens for this frame.
    void Clear();

    /// How far the lens must be from the rig, along the ground, for the body to be clear now and a little ahead on its
    /// run, and every place that it must run to with it.
    Vec3 ClearingShift(const PlayerBase& player, Vec3 velocity, const ScreenProjection& seen) const;
    /// Whether the body lies on a control, nothing spared, when the lens is `at` from the rig.
    bool UnderAControl(const PlayerBase& player, Vec3 at, const ScreenProjection& seen) const;
    /// Sets `rects` to the controls on screen, each grown by `gap` pixels, and what lies beyond the screen's sides,
    /// `gap` pixels in.
    void ControlRects(float gap, std::vector<Rect>& rects) const;
    /// Where the ray through a point of the screen meets the level ground at that height.
    Vec3 OnGround(Vec2 pixel, float height) const;

    std::vector<Ref<Widget>> controls;
    float margin = 24;    ///< Canvas units between the body and a control.
    float furthest = 3;   ///< Metres along the ground that the lens may slide either way.
    float smoothing = 3;  ///< The share of the remaining way covered in a second.

    Ref<Camera> lens;
    Ref<CameraFollow> follow;
    Vec3 shift{};
    /// Where the steered character stood at the last frame, to tell where it runs.
    Ref<Object> steered;
    Vec3 steeredWas{};
    /// Where the controls on screen lie in this frame, in pixels, and what the body must not touch.
    std::vector<Rect> shownControls, touchedControls;
};

}  // namespace strivix

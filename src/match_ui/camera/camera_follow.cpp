/*
 * Moves the camera rig after the average position of its targets, within bounds fitted to the
 * screen's shape, and switches between two zoom states. BeginFollowing records the rig's offset
 * from the targets; each late update applies it and then checks the distance to the ball. A zoom
 * tweens the field of view and the bounds, and Follow reads the bounds as they move. A ball
 * hitting a wall that is not a normal one disables the component, and ResetCamera enables it
 * again.
 */
#include "match_ui/camera/camera_follow.h"

#include "app/utilities/scene_helpers.h"
#include "engine/render/camera.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "match/ball/ball_controller_v2.h"
#include "match/pitch/wall_boundary.h"
#include "players/player_controller_v3.h"

namespace strivix {

ENGINE_COMPONENT(CameraFollow);

void CameraFollow::Describe(Description& description) {
    ENGINE_FIELDS(description, playerFollow, isPvpVersion, folloSmooth, LowConstraintsZoomedIn, LowContraintsZoomedOut,
                  HighConstraintsZoomedIn, HighConstraintsZoomedOut, isPositionalShake, shakeDuration, shakeStrength,
                  vibrationCount, cameraZommDistanceThreshold, zoomInFOV, zoomOutFOV, fovTransitionTime,
                  FOV_TransitionEase);
}

void CameraFollow::OnCreate() {
    cameraComponent = Self()->GetInChildren<Camera>();
    FitToScreen();
}

/// The field of view stops where it is; the bounds go on by themselves.
void CameraFollow::OnDisable() {
    Tweens::Kill(zoomTweenId);
}

void CameraFollow::UpdateTarget(std::vector<Ref<Object>> targets) {
    playerFollow = std::move(targets);
    BeginFollowing();
}

void CameraFollow::BeginFollowing() {
    // Stored before the test for targets, so that a reset has a place to return to even without
    // any.
    resetPosition = Self()->Position();
    if (!HasTargets()) return;
    cameraOffset = resetPosition - getAverage();
    for (const Ref<WallBoundary>& wall : Scenes::FindAll<WallBoundary>()) {
        // This runs at the start and again for every UpdateTarget. Without the removal, one hit
        // would call the handler several times.
        wall->onWallCollidedWithBall.RemoveAll(this);
        wall->onWallCollidedWithBall.Add(this, &CameraFollow::CameraFollow_onWallCollidedWithBall);
    }
    if (isPvpVersion) player = playerFollow.front()->Get<PlayerBase>();
    ball = Scenes::Find<BallControllerV2>();
}

void CameraFollow::ResetCamera() {
    Self()->SetPosition(resetPosition);
    // Measured again from the restored place, so the rig does not set off towards an offset from
    // older target positions.
    if (HasTargets()) cameraOffset = resetPosition - getAverage();
    SetEnabled(true);
}

bool CameraFollow::HasTargets() const {
    return std::ranges::any_of(playerFollow, [](const Ref<Object>& target) { return bool(target); });
}

Vec3 CameraFollow::getAverage() const {
    Vec3 sum{};
    float count = 0;
    for (const Ref<Object>& target : playerFollow) {
        if (!target) continue;
        sum += target->Position();
        ++count;
    }
    // Zero stands for no targets, which is also a real place, so callers here check HasTargets
    // first.
    return count > 0 ? sum / count : sum;
}

/// Works out both sets of bounds for the screen's shape, and puts those of the present zoom in force.
void CameraFollow::FitToScreen() {
    measuredAspect = cameraComponent->Aspect();
    currentConstraintsZoomedIn = ConstraintsFor(true);
    currentConstaintsZoomedOut = ConstraintsFor(false);
    // A bound tween still running would overwrite the values set just below with those for the old
    // shape.
    for (const Tween& tween : std::exchange(boundTweens, {})) tween.Kill();
    const CameraConstraints& bounds = isZoomIn ? currentConstraintsZoomedIn : currentConstaintsZoomedOut;
    xMin = bounds.xMin;
    xMax = bounds.xMax;
    zMin = bounds.zMin;
}

/// Screens beyond the narrowest and the widest extrapolate.
CameraFollow::CameraConstraints CameraFollow::ConstraintsFor(bool isZoomedIn) const {
    // 0 at the narrowest ratio and 1 at the widest. A 16:9 screen gives (1.778 - 1.2) / (2.778 -
    // 1.2), about 0.37, so its x bounds lie 37% of the way from Low to High.
    const float t = (measuredAspect - lowestAspectRatio) / (highestAspectRatio - lowestAspectRatio);
    const CameraConstraints& low = isZoomedIn ? LowConstraintsZoomedIn : LowContraintsZoomedOut;
    const CameraConstraints& high = isZoomedIn ? HighConstraintsZoomedIn : HighConstraintsZoomedOut;
    // Only the x bounds are blended. zMin depends on the zoom alone, not on the screen's shape.
    return {std::lerp(low.xMin, high.xMin, t), std::lerp(low.xMax, high.xMax, t), isZoomedIn ? low.zMin : high.zMin};
}

void CameraFollow::OnLateUpdate() {
    if (HasTargets()) Follow();
    onFollowed.Raise();
}

void CameraFollow::Follow() {
    if (cameraComponent->Aspect() != measuredAspect) FitToScreen();
    Vec3 desired = Self()->Position();
    // With an offset of 2, an average of 9 and bounds of -8 and 10, the wish for 11 is held at 10.
    // The lower bound is applied last, so it wins if the two ever cross.
    desired.x = std::max(std::min(getAverage().x + cameraOffset.x, xMax), xMin);
    desired.z = std::max(cameraOffset.z, zMin);
    // Each frame covers a part of what remains, so the rig slows as it arrives. At 60 frames a
    // second and a folloSmooth of 5 that is 5/60, about 8%.
    Self()->SetPosition(Lerp(Self()->Position(), desired, Time::Delta() * folloSmooth));
    ZoomByDistance();
}

void CameraFollow::ZoomByDistance() {
    if (!ball) return;
    // Outside PvP the character in play can change, so a held one that is gone or disabled is
    // replaced by the active one. In PvP it stays the one taken in BeginFollowing.
    if (!isPvpVersion && !(player && player->IsEnabled())) player = GeneralUtilities::getActivePlayer();
    if (!player) return;
    const float distance = std::abs(player->Position().x - ball->Self()->Position().x);
    // Zooms only when the state must change, so the tweens are not restarted every frame. With a
    // threshold of 14, a distance of 14.5 zooms out and 13.5 zooms in, while exactly 14 keeps the
    // present state.
    if (isZoomIn ? distance > cameraZommDistanceThreshold : distance < cameraZommDistanceThreshold) Zoom(!isZoomIn);
}

void CameraFollow::Zoom(bool in) {
    isZoomIn = in;
    // Two live tweens would both write the field of view. The new one starts from the current
    // value, so cutting a zoom short causes no jump.
    Tweens::Kill(zoomTweenId);
    Tweens::Value(cameraComponent->FieldOfView(), in ? zoomInFOV : zoomOutFOV, fovTransitionTime,
                  {cameraComponent, &Camera::SetFieldOfView})
        .SetEase(FOV_TransitionEase)
        .SetId(zoomTweenId);
    UpdateConstraints(in);
}

/// A later zoom does not stop these: it starts its own from wherever they have got to, which then overrule them.
void CameraFollow::UpdateConstraints(bool isZoomedIn) {
    const CameraConstraints& to = isZoomedIn ? currentConstraintsZoomedIn : currentConstaintsZoomedOut;
    // Finished tweens are dropped here, or the list would grow by three with every zoom.
    std::erase_if(boundTweens, [](const Tween& tween) { return !tween.IsAlive(); });
    for (auto [bound, end] : {std::pair(&xMin, to.xMin), std::pair(&xMax, to.xMax), std::pair(&zMin, to.zMin)}) {
        boundTweens.push_back(
            Tweens::Value(*bound, end, fovTransitionTime, {this, [bound](float value) { *bound = value; }}));
    }
}

void CameraFollow::Shake() {
    // The child is shaken, not the rig, whose position Follow sets every frame.
    const Ref<Object> lens = cameraComponent->Self();
    const Tweens::Shake shake{Vec3(shakeStrength), vibrationCount};
    if (isPositionalShake) {
        Tweens::ShakePosition(lens, shakeDuration, shake);
    } else {
        Tweens::ShakeRotation(lens, shakeDuration, shake).OnComplete({this, &CameraFollow::LevelLens});
    }
}

/// Square with the rig again, and not rolled, whatever shakes overlapped.
void CameraFollow::LevelLens() {
    // A rig at angles (30, 90, 5) leaves the lens at (30, 90, 0).
    const Vec3 angles = ToEuler(Self()->Rotation());
    cameraComponent->Self()->SetRotation(FromEuler({angles.x, angles.y, 0}));
}

void CameraFollow::CameraFollow_onWallCollidedWithBall(bool isCollidedWithNormalWall) {
    // Disabling ends the late updates, so the rig stays where it is after such a hit, and the
    // field of view stops changing too.
    if (!isCollidedWithNormalWall) SetEnabled(false);
}

}  // namespace strivix

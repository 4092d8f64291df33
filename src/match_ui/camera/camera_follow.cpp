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
}

void CameraFollow::OnDisable() {
    Tweens::Complete(zoomTweenId);
}

void CameraFollow::UpdateTarget(std::vector<Ref<Object>> targets) {
    playerFollow = std::move(targets);
    BeginFollowing();
}

void CameraFollow::BeginFollowing() {
    resetPosition = Self()->Position();
    if (!HasTargets()) return;
    cameraOffset = resetPosition - getAverage();
    for (const Ref<WallBoundary>& wall : Scenes::FindAll<WallBoundary>()) {
        wall->onWallCollidedWithBall.RemoveAll(this);
        wall->onWallCollidedWithBall.Add(this, &CameraFollow::CameraFollow_onWallCollidedWithBall);
    }
    if (isPvpVersion) player = playerFollow.front()->Get<PlayerBase>();
    ball = Scenes::Find<BallControllerV2>();
}

void CameraFollow::ResetCamera() {
    Self()->SetPosition(resetPosition);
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
    return count > 0 ? sum / count : sum;
}

/// Screens beyond the narrowest and the widest extrapolate.
CameraFollow::CameraConstraints CameraFollow::ConstraintsFor(bool isZoomedIn) const {
    const float t = (cameraComponent->Aspect() - lowestAspectRatio) / (highestAspectRatio - lowestAspectRatio);
    const CameraConstraints& low = isZoomedIn ? LowConstraintsZoomedIn : LowContraintsZoomedOut;
    const CameraConstraints& high = isZoomedIn ? HighConstraintsZoomedIn : HighConstraintsZoomedOut;
    return {std::lerp(low.xMin, high.xMin, t), std::lerp(low.xMax, high.xMax, t), isZoomedIn ? low.zMin : high.zMin};
}

void CameraFollow::OnLateUpdate() {
    if (!HasTargets()) return;
    const CameraConstraints in = ConstraintsFor(true), out = ConstraintsFor(false);
    Vec3 desired = Self()->Position();
    desired.x = std::min(getAverage().x + cameraOffset.x, Lerp(in.xMax, out.xMax, zoomedOutShare));
    desired.x = std::max(desired.x, Lerp(in.xMin, out.xMin, zoomedOutShare));
    desired.z = std::max(cameraOffset.z, Lerp(in.zMin, out.zMin, zoomedOutShare));
    Self()->SetPosition(Lerp(Self()->Position(), desired, Time::Delta() * folloSmooth));
    ZoomByDistance();
}

void CameraFollow::ZoomByDistance() {
    if (!ball) return;
    if (!isPvpVersion && !(player && player->IsEnabled())) player = GeneralUtilities::getActivePlayer();
    if (!player) return;
    const float distance = std::abs(player->Position().x - ball->Self()->Position().x);
    if (isZoomIn ? distance > cameraZommDistanceThreshold : distance < cameraZommDistanceThreshold) Zoom(!isZoomIn);
}

void CameraFollow::Zoom(bool in) {
    isZoomIn = in;
    Tweens::Kill(zoomTweenId);
    Tweens::Value(cameraComponent->FieldOfView(), in ? zoomInFOV : zoomOutFOV, fovTransitionTime,
                  {cameraComponent, &Camera::SetFieldOfView})
        .SetEase(FOV_TransitionEase)
        .SetId(zoomTweenId);
    UpdateConstraints(in);
}

void CameraFollow::UpdateConstraints(bool isZoomedIn) {
    Tweens::Value(zoomedOutShare, isZoomedIn ? 0 : 1, fovTransitionTime,
                  {this, [this](float share) { zoomedOutShare = share; }})
        .SetId(zoomTweenId);
}

void CameraFollow::Shake() {
    const Ref<Object> lens = cameraComponent->Self();
    const Tweens::Shake shake{Vec3(shakeStrength), vibrationCount};
    if (isPositionalShake) {
        Tweens::ShakePosition(lens, shakeDuration, shake);
    } else {
        Tweens::ShakeRotation(lens, shakeDuration, shake).OnComplete({lens, [lens] {
                                                                          lens->SetLocalRotation(kNoRotation);
                                                                      }});
    }
}

void CameraFollow::CameraFollow_onWallCollidedWithBall(bool isCollidedWithNormalWall) {
    if (!isCollidedWithNormalWall) SetEnabled(false);
}

}  // namespace strivix

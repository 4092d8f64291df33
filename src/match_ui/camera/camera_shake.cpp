/*
 * Plays a rotation shake, equally strong on the three axes, and puts the camera back to its
 * starting rotation when the tween completes.
 */
#include "match_ui/camera/camera_shake.h"

#include "engine/scene/description.h"
#include "engine/tween/tween.h"

namespace strivix {

ENGINE_COMPONENT(CameraShake);

void CameraShake::Describe(Description& description) {
    ENGINE_FIELDS(description, shakeDuration, shakeStrength, vibrationCount);
}

void CameraShake::Shake() {
    Tweens::ShakeRotation(Self(), shakeDuration, {Vec3(shakeStrength), vibrationCount})
        .OnComplete({this, &CameraShake::ResetCameraRotation});
}

}  // namespace strivix

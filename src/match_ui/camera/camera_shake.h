/*
 * Keeps one rotation, taken at start and not at each shake, so that shakes which overlap still
 * return the camera to its rest pose.
 */
#pragma once

#include "app/common.h"

namespace strivix {

/// Shakes a camera that follows nothing.
class CameraShake final : public Component {
public:
    void Shake();
    void ResetCameraRotation() { Self()->SetRotation(initialRotation); }

    void Describe(Description& description) override;

private:
    void OnStart() override { initialRotation = Self()->Rotation(); }

    float shakeDuration = 0, shakeStrength = 0;
    int vibrationCount = 0;
    Quat initialRotation = kNoRotation;
};

}  // namespace strivix

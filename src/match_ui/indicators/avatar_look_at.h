#pragma once

#include "app/common.h"

namespace strivix {

/// Turns the head and the body of the character on its object a little towards a target.
class AvatarLookAt final : public Component {
public:
    void SetLookAtTarget(Ref<Object> target);
    // Each fades in or out.
    void SetBodyIK(bool enable) { Fade(bodyDelta, enable ? bodyTargetWeight : 0, modifyBodyComponent, enable); }
    void SetHeadIK(bool enable) { Fade(faceDelta, enable ? headTargetWeight : 0, modifyHeadComponent, enable); }

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnStart() override { SetLookAtTarget(targetToLook); }
    void OnUpdate() override;
    void Fade(float& weight, float to, bool& isModified, bool enable);

    Ref<Object> targetToLook;
    bool modifyBodyComponent = false, modifyHeadComponent = true;  ///< On, or still fading out.
    float bodyTargetWeight = 0.2f, headTargetWeight = 0.2f;
    float enablingTime = 1;  ///< Seconds.

    Ref<Animator> animator;
    float bodyDelta = 0, faceDelta = 0;
};

}  // namespace strivix

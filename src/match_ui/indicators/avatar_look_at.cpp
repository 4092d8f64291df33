/*
 * Points the animator's look-at at the target on each update, with separate weights for head and
 * body that tweens fade in and out. Without a target the weight is zero at once, with no fade.
 */
#include "match_ui/indicators/avatar_look_at.h"

#include "engine/animation/animator.h"
#include "engine/scene/description.h"
#include "engine/tween/tween.h"

namespace strivix {

ENGINE_COMPONENT(AvatarLookAt);

void AvatarLookAt::Describe(Description& description) {
    ENGINE_FIELDS(description, targetToLook, modifyBodyComponent, modifyHeadComponent, bodyTargetWeight,
                  headTargetWeight, enablingTime);
}

void AvatarLookAt::OnCreate() {
    animator = Self()->Get<Animator>();
}

void AvatarLookAt::SetLookAtTarget(Ref<Object> target) {
    targetToLook = target;
    if (!target) return;
    if (modifyBodyComponent) SetBodyIK(true);
    if (modifyHeadComponent) SetHeadIK(true);
}

// `weight` and `isModified` must be members, since the tween writes through these references long
// after the call has returned.
void AvatarLookAt::Fade(float& weight, float to, bool& isModified, bool enable) {
    // Switching on sets the flag at once; switching off leaves it set until the weight has reached
    // 0.
    isModified |= enable;
    Tweens::Value(weight, to, enablingTime, {this, [&weight](float value) { weight = value; }})
        .SetEase(Ease::OutQuad)
        .OnComplete({this, [&isModified, enable] { isModified = enable; }});
}

void AvatarLookAt::OnUpdate() {
    if (targetToLook) {
        animator->SetLookAt(targetToLook->Position(), faceDelta, bodyDelta);
    } else {
        animator->SetLookAt({}, 0);
    }
}

}  // namespace strivix

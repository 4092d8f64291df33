#include "avatar/screen/avatar_rotator.h"

#include "engine/input/input.h"
#include "engine/scene/description.h"

namespace strivix {
namespace {

constexpr float kDegreesPerPixel = 0.4f;

}  // namespace

ENGINE_COMPONENT(AvatarRotator);

void AvatarRotator::Describe(Description& description) {
    ENGINE_FIELDS(description, target);
}

void AvatarRotator::OnEnable() {
    if (target) _originalRotation = target->LocalRotation();
}

void AvatarRotator::OnDisable() {
    _mouseReference.reset();
    if (target) target->SetLocalRotation(_originalRotation);
}

void AvatarRotator::OnUpdate() {
    if (!_mouseReference) return;
    const Vec2 position = Input::Get().PointerPosition();
    const Vec2 offset = position - *std::exchange(_mouseReference, position);
    target->SetLocalRotation(target->LocalRotation() * AngleAxis(-(offset.x + offset.y) * kDegreesPerPixel, kUp));
}

}  // namespace strivix

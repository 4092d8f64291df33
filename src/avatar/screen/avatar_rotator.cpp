/*
 * Turns a target about its up axis while a press lasts, and on disabling puts it back to the
 * rotation it had on enabling.
 */
#include "avatar/screen/avatar_rotator.h"

#include "engine/input/input.h"
#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(AvatarRotator);

void AvatarRotator::Describe(Description& description) {
    ENGINE_FIELDS(description, target);
}

void AvatarRotator::OnEnable() {
    if (target) _originalRotation = target->LocalRotation();
}

void AvatarRotator::OnPointerDown(const PointerEvent& pointer) {
    _isRotating = true;
    _mouseReference = pointer.position;
}

void AvatarRotator::OnDisable() {
    _isRotating = false;
    if (target) target->SetLocalRotation(_originalRotation);
}

void AvatarRotator::OnUpdate() {
    if (!_isRotating) return;
    const Vec2 position = Input::Get().PointerPosition();
    // The exchange returns the last position while storing this one, so a frame turns only by its
    // own movement: 10 pixels right give -4 degrees.
    _mouseOffset = position - std::exchange(_mouseReference, position);
    _rotation.y = -(_mouseOffset.x + _mouseOffset.y) * _sensitivity;
    target->SetLocalRotation(target->LocalRotation() * AngleAxis(_rotation.y, kUp));
}

}  // namespace strivix

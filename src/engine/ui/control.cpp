/*
 * Keeps the list of fingers that press a control and shows on its face whether it is pressed.
 * Whatever changes the list or the lock calls ShowPress afterwards, which works out the picture
 * afresh.
 */
#include "engine/ui/control.h"

#include "engine/scene/description.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace engine {

void Control::Describe(Description& description) {
    ENGINE_FIELDS(description, interactable_);
    look_.ListFields(description);
}

void Control::OnBuild(Reader& reader) {
    Self()->GetOrAdd<Widget>();
}

void Control::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (IsPressed()) ShowPress();
}

bool Control::IsUsable() const {
    for (Ref<Object> object = Self(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
        // One locking group anywhere up to the root is enough; a disabled group does not count.
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return IsLive() && interactable_;
}

void Control::OnPointerDown(const PointerEvent& pointer) {
    fingers_.push_back(pointer.finger);
    ShowPress();
}

void Control::OnPointerUp(const PointerEvent& pointer) {
    // With two fingers down, lifting one leaves the control pressed.
    std::erase(fingers_, pointer.finger);
    ShowPress();
}

void Control::OnDisable() {
    if (!IsPressed()) return;
    fingers_.clear();
    ShowPress();
}

void Control::ShowPress() {
    const Ref<Image> face = Self()->Get<Image>();
    // A control that is locked while pressed loses its pressed picture at once.
    if (face) face->SetPressedPicture(IsPressed() && IsUsable() ? look_.pressedPicture : Picture());
}

}  // namespace engine

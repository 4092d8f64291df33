/*
 * Turns a pointer click into `onClick`, but only while the control is usable, so clicking a locked
 * button calls no listener.
 */
#include "engine/ui/button.h"

#include "engine/scene/description.h"

namespace engine {

ENGINE_COMPONENT(Button);

void Button::Describe(Description& description) {
    Control::Describe(description);
    ENGINE_FIELDS(description, onClick);
}

void Button::SetOnClick(Action action) {
    onClick.Clear();
    onClick.Add(std::move(action));
}

void Button::OnPointerClick(const PointerEvent& pointer) {
    if (IsUsable()) onClick.Raise();
}

}  // namespace engine

/*
 * Each update runs Process, which first lets the submit key click and select what lies at the
 * screen's centre, then sends the axis to the selection. The selection outlasts the frame, so the
 * axis goes on working the last object pressed until another press replaces it.
 */
#include "app/ui/widgets/basic_look_input_module.h"

#include "engine/input/input.h"
#include "engine/scene/description.h"

namespace strivix {
namespace {

/// Below it, either way, the axis is at rest.
constexpr float kDeadZone = 0.01f;

}  // namespace

ENGINE_COMPONENT(BasicLookInputModule);

void BasicLookInputModule::Describe(Description& description) {
    ENGINE_FIELDS(description, submitButtonName, controlAxisName);
}

PointerEvent BasicLookInputModule::GetLookPointerEventData() {
    // Floored to whole pixels: a screen 1335 wide gives 667, not 667.5.
    const Vec2 centre = glm::floor(World::Current().host.screenSize / 2.0f);
    return {.position = centre, .pressPosition = centre};
}

void BasicLookInputModule::Process() {
    const Input& input = Input::Get();
    if (input.KeyWentDown(submitButtonName)) {
        const PointerEvent look = GetLookPointerEventData();
        // A press over nothing empties the selection, and the axis then moves nothing.
        selected = ObjectUnder(look.position);
        if (selected) SendPointerClick(selected, look);
    }
    if (!selected || controlAxisName.empty()) return;
    const float axis = input.Axis(controlAxisName);
    if (axis > kDeadZone || axis < -kDeadZone) SendMove(selected, {axis, 0});
}

}  // namespace strivix

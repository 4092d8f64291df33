#include "app/ui/widgets/basic_look_input_module.h"

#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "engine/ui/slider.h"

namespace strivix {
namespace {

/// The share of its range by which a slider moves at each press.
constexpr float kSliderStep = 0.1f;

}  // namespace

ENGINE_COMPONENT(BasicLookInputModule);

void BasicLookInputModule::Describe(Description& description) {
    ENGINE_FIELDS(description, submitButtonName, decreaseKey, increaseKey);
}

PointerEvent BasicLookInputModule::GetLookPointerEventData() {
    const Vec2 centre = glm::floor(World::Current().host.screenSize / 2.0f);
    return {.position = centre, .pressPosition = centre};
}

void BasicLookInputModule::Process() {
    const Input& input = Input::Get();
    if (input.KeyWentDown(submitButtonName)) {
        const PointerEvent look = GetLookPointerEventData();
        selected = ObjectUnder(look.position);
        if (selected) SendPointerClick(selected, look);
    }
    if (input.KeyWentDown(decreaseKey)) MoveSelected(-1);
    if (input.KeyWentDown(increaseKey)) MoveSelected(1);
}

void BasicLookInputModule::MoveSelected(float direction) {
    const Ref<Slider> slider = selected ? selected->Get<Slider>() : nullptr;
    if (!slider || !slider->IsUsable()) return;
    slider->SetValue(slider->Value() + direction * kSliderStep * (slider->Max() - slider->Min()));
}

}  // namespace strivix

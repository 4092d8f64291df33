#pragma once

#include "app/common.h"
#include "engine/ui/pointer.h"

namespace strivix {

/// Works the screen from its centre, by keys: one presses and selects what lies there, and two more move a selected
/// slider.
class BasicLookInputModule : public Component {
public:
    void Process();
    static PointerEvent GetLookPointerEventData();

    void Describe(Description& description) override;

private:
    void OnUpdate() override { Process(); }
    void MoveSelected(float direction);

    std::string submitButtonName = "Left Ctrl";
    std::string decreaseKey = "Left";
    std::string increaseKey = "Right";
    Ref<Object> selected;
};

}  // namespace strivix

#pragma once

#include "app/common.h"
#include "engine/ui/pointer.h"

namespace strivix {

/// Works the screen from its centre, by keys: one presses and selects what lies there, and an axis moves what is
/// selected.
class BasicLookInputModule : public Component {
public:
    void Process();
    static PointerEvent GetLookPointerEventData();

    void Describe(Description& description) override;

private:
    void OnUpdate() override { Process(); }

    std::string submitButtonName = "Left Ctrl";
    std::string controlAxisName = "Horizontal";  ///< Empty moves nothing.
    Ref<Object> selected;
};

}  // namespace strivix

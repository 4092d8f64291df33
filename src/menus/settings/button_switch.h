#pragma once

#include "app/common.h"

namespace strivix {

/// Looks like a switch, but a press only asks for the change: whoever grants it then calls Show.
class ButtonSwitch final : public Component {
public:
    void Show(bool isOn);
    /// Replaces the previous listener.
    void SetOnRequest(Callback<bool /*turnOn*/> request);

    void Describe(Description& description) override;

private:
    Ref<Button> whileOn, whileOff;
};

}  // namespace strivix

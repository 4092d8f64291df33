/*
 * Shows one of two buttons according to the state. A press hands the opposite state to the
 * listener and leaves the display alone.
 */
#include "menus/settings/button_switch.h"

#include "engine/scene/description.h"
#include "engine/ui/button.h"

namespace strivix {

ENGINE_COMPONENT(ButtonSwitch);

void ButtonSwitch::Describe(Description& description) {
    ENGINE_FIELDS(description, whileOn, whileOff);
}

void ButtonSwitch::Show(bool isOn) {
    whileOn->Self()->SetActive(isOn);
    whileOff->Self()->SetActive(!isOn);
}

void ButtonSwitch::SetOnRequest(Callback<bool> request) {
    // This button is visible while the setting is on, so its press asks for false.
    whileOn->SetOnClick({this, [request] { request(false); }});
    whileOff->SetOnClick({this, [request] { request(true); }});
}

}  // namespace strivix

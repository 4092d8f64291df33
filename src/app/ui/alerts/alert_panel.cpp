#include "app/ui/alerts/alert_panel.h"

#include "app/localisation/i_localisation_provider.h"
#include "app/ui/ui_helper.h"
#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace strivix {

ENGINE_COMPONENT(AlertPanel);

void AlertPanel::Describe(Description& description) {
    ENGINE_FIELDS(description, _parentContainer, _container, _header, _message, _image, _okButton, _cancelButton,
                  _buttons);
}

bool AlertPanel::Verify() const {
    return _header && _message && _container;
}

std::vector<Ref<Button>> AlertPanel::Buttons() const {
    if (!_buttons.empty()) return _buttons;
    std::vector<Ref<Button>> buttons;
    for (const Ref<Button>& button : {_okButton, _cancelButton}) {
        if (button) buttons.push_back(button);
    }
    return buttons;
}

void AlertPanel::Display(const std::string& header, const std::string& message, const std::vector<AlertOption>& options,
                         const Picture& image) {
    if (!_header || !_message) return;
    const std::vector<Ref<Button>> buttons = Buttons();
    // Refused before anything changes, so that an alert of this kind that is already open keeps its texts and the
    // actions of its buttons, and can still be answered.
    if (options.size() != buttons.size()) {
        return LogError("Could not launch popup because number of actions does not match button count!");
    }
    _header->SetText(header);
    _message->SetText(message);
    UIHelper::ShowOrHide(_image, image);
    for (size_t i = 0; i < options.size(); ++i) Bind(buttons[i], options[i]);
    // A question whose cancel was taken away, as during a lesson, may go without the answer that gives it back.
    UpdateCancelButtonStatus(true);
    _activateContainer();
    UpdateLayouts();
}

void AlertPanel::Bind(Ref<Button> button, const AlertOption& option) {
    // Without a localisation to ask, as before the game's hub exists, a caption keeps the text it has rather than
    // show its key.
    if (FindLocalisationProvider()) {
        button->Self()->GetInChildren<Label>(Search::All)->SetText(Translate(option.captionKey));
    }
    button->SetOnClick({this, [this, action = option.action] { closePopup(action); }});
}

/// Opening kills a close under way, whose action is then lost.
void AlertPanel::_activateContainer() {
    Self()->SetAsLastSibling();  // The newest alert is in front of any other kind.
    UIHelper::PopIn(_parentContainer, _container);
}

void AlertPanel::closePopup(Action closingCallback) {
    if (closing.IsAlive() || !_parentContainer->Self()->IsActive()) return;
    closing = UIHelper::PopOut(_parentContainer, _container, std::move(closingCallback));
}

void AlertPanel::UpdateCancelButtonStatus(bool status) {
    if (_cancelButton) _cancelButton->SetInteractable(status);
}

}  // namespace strivix

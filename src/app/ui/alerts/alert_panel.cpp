#include "app/ui/alerts/alert_panel.h"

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
    ENGINE_FIELDS(description, _parentContainer, _container, _header, _message, _image, _buttons);
}

void AlertPanel::Display(const std::string& header, const std::string& message, const std::vector<AlertOption>& options,
                         const Picture& image) {
    if (options.size() != _buttons.size()) {
        return LogError("Could not launch popup because number of actions does not match button count!");
    }
    _header->SetText(header);
    _message->SetText(message);
    UIHelper::ShowOrHide(_image, image);
    for (size_t i = 0; i < options.size(); ++i) Bind(_buttons[i], options[i]);
    Self()->SetAsLastSibling();  // The newest alert is in front of any other kind.
    UIHelper::PopIn(_parentContainer, _container);
    UpdateLayouts();
}

void AlertPanel::Bind(Ref<Button> button, const AlertOption& option) {
    button->Self()->GetInChildren<Label>(Search::All)->SetText(Translate(option.captionKey));
    button->SetOnClick({this, [this, action = option.action] { closePopup(action); }});
}

void AlertPanel::closePopup(Action closingCallback) {
    if (closing.IsAlive() || !_parentContainer->Self()->IsActive()) return;
    closing = UIHelper::PopOut(_parentContainer, _container, std::move(closingCallback));
}

void AlertPanel::UpdateCancelButtonStatus(bool status) {
    _buttons.back()->SetInteractable(status);
}

}  // namespace strivix

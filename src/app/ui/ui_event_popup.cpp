/*
 * Fills a popup, springs it in, and ends it the same way from either button: it pops out, its
 * object is destroyed, and the caller's callback runs. The `closing` flag lets that sequence start
 * just once, however many taps arrive while the box shrinks.
 */
#include "app/ui/ui_event_popup.h"

#include "app/ui/ui_helper.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "platform/links.h"
#include "platform/services.h"

namespace strivix {

ENGINE_COMPONENT(UIEventPopup);

void UIEventPopup::Describe(Description& description) {
    ENGINE_FIELDS(description, header, desc, okButtonText, okButton, closeButton, _container, _parentContainer);
}

void UIEventPopup::Show(Action callback, const std::string& header, const std::string& desc,
                        const std::string& ButtonText, const std::string& link) {
    const auto followLink = [this, link] {
        // A second tap during the closing animation opens no link, and DestroyPopup then returns
        // at once.
        if (!closing) platform::Get().links.Open(link);
        DestroyPopup();
    };
    backCallback = std::move(callback);
    this->header->SetText(header);
    this->desc->SetText(desc);
    okButtonText->SetText(ButtonText);
    okButton->SetOnClick({this, followLink});
    closeButton->SetOnClick({this, &UIEventPopup::DestroyPopup});
    UIHelper::PopIn(_parentContainer, _container);
}

void UIEventPopup::DestroyPopup() {
    if (std::exchange(closing, true)) return;
    const auto leave = [this] {
        Self()->Destroy();
        backCallback();
    };
    UIHelper::PopOut(_parentContainer, _container, {this, leave});
}

}  // namespace strivix

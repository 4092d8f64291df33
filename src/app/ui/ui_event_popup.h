#pragma once

#include "app/common.h"

namespace strivix {

/// A sponsor's message after a special event, made for one showing from the template "popups/sponsor".
class UIEventPopup : public Component {
public:
    /// The texts come translated. The button opens `link`, and `callback` runs once the popup has gone.
    void Show(Action callback, const std::string& header, const std::string& desc, const std::string& ButtonText,
              const std::string& link);
    void DestroyPopup();

    void Describe(Description& description) override;

private:
    Ref<Label> header;
    Ref<Label> desc;
    Ref<Label> okButtonText;
    Ref<Button> okButton;
    Ref<Button> closeButton;
    Ref<CanvasGroup> _container;
    Ref<CanvasGroup> _parentContainer;
    Action backCallback;
    bool closing = false;
};

}  // namespace strivix

#pragma once

#include "app/ui/alert_view.h"
#include "engine/tween/tween.h"

namespace strivix {

/// One kind of alert: a box with a fixed number of buttons, of which only the first one tapped acts.
class AlertPanel : public Component {
public:
    /// There must be an option for each button.
    void Display(const std::string& header, const std::string& message, const std::vector<AlertOption>& options,
                 const Picture& image);
    /// Does nothing while it is hidden or already closing.
    void closePopup(Action closingCallback = {});
    void UpdateCancelButtonStatus(bool status);

    void Describe(Description& description) override;

private:
    void Bind(Ref<Button> button, const AlertOption& option);

    Ref<CanvasGroup> _parentContainer;
    Ref<CanvasGroup> _container;
    Ref<Label> _header;
    Ref<Label> _message;
    Ref<Image> _image;
    std::vector<Ref<Button>> _buttons;  ///< In the order of the options: OK first, and cancel last.
    Tween closing;
};

}  // namespace strivix

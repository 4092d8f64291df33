#pragma once

#include "app/ui/alert_view.h"
#include "engine/tween/tween.h"

namespace strivix {

/// One kind of alert: a box with an OK button and perhaps a cancel button, or with a list of buttons, of which only the
/// first one tapped acts.
class AlertPanel : public Component {
public:
    /// There must be an option for each button: OK first, then cancel; or one for each of the list.
    void Display(const std::string& header, const std::string& message, const std::vector<AlertOption>& options,
                 const Picture& image);
    /// Does nothing while it is hidden or already closing.
    void closePopup(Action closingCallback = {});
    /// Whether it has what it needs to show: a header, a message and a box.
    bool Verify() const;
    void UpdateCancelButtonStatus(bool status);

    void Describe(Description& description) override;

private:
    std::vector<Ref<Button>> Buttons() const;
    void Bind(Ref<Button> button, const AlertOption& option);
    void _activateContainer();

    Ref<CanvasGroup> _parentContainer;
    Ref<CanvasGroup> _container;
    Ref<Label> _header;
    Ref<Label> _message;
    Ref<Image> _image;
    Ref<Button> _okButton;
    Ref<Button> _cancelButton;
    std::vector<Ref<Button>> _buttons;  ///< In place of OK and cancel, in display order. A caption is the first label.
    Tween closing;
};

}  // namespace strivix

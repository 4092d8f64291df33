#pragma once

#include "app/common.h"

namespace strivix {

/// A message with a picture, two buttons and a cross, made for one showing from OverlayView::GetGenricPopup.
class UiGenericTwoButtonPopup : public Component {
public:
    /// The texts come translated, and an empty one hides its label or button. The cross destroys the popup; the two
    /// buttons leave that to their callbacks.
    void Show(const std::string& hText, const std::string& dText, const std::string& lbText, const std::string& rbText,
              const Picture& cImage = {}, Action lbCallback = {}, Action rbCallback = {}, Action crossCallback = {},
              bool showCross = true);
    /// Removes the whole popup.
    void Destroy() { Self()->Destroy(); }

    Ref<Button> GetLeftButton() const { return leftButton; }
    Ref<Button> GetRightButton() const { return rightButton; }

    void Describe(Description& description) override;

private:
    void ShowPicture(const Picture& picture);

    Ref<Label> headerText;
    Ref<Label> descriptionText;
    Ref<Label> leftButtonText;
    Ref<Label> rightButtonText;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<Button> cancelButton;
    Ref<Image> centerImage;
};

}  // namespace strivix

/*
 * Fills the labels, buttons and picture of a popup in one call and hides those without content. It
 * then fits the look to what is left: a lone left button takes the right one's colours, and a low
 * picture is enlarged. The cross runs its callback and then destroys the popup.
 */
#include "app/ui/ui_generic_two_button_popup.h"

#include "app/ui/ui_helper.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace strivix {
namespace {

/// A picture lower than this is enlarged to it.
constexpr float kSmallPictureHeight = 200;

// Activity is set both ways, so a label that was inactive appears again once it gets a text.
void ShowText(Ref<Label> label, const std::string& text) {
    label->Self()->SetActive(!text.empty());
    label->SetText(text);
}

void ShowButton(Ref<Button> button, Ref<Label> label, const std::string& caption, Action action) {
    button->Self()->SetActive(!caption.empty());
    label->SetText(caption);
    button->SetOnClick(std::move(action));
}

/// Gives a button the face and caption colours of another.
void Recolour(Ref<Button> button, Ref<Label> label, Ref<Button> model, Ref<Label> modelLabel) {
    // Either button may lack an Image on its own object; then just the caption changes colour.
    const Ref<Image> face = button->Self()->Get<Image>();
    const Ref<Image> modelFace = model->Self()->Get<Image>();
    if (face && modelFace) face->SetColor(modelFace->GetColor());
    label->SetColor(modelLabel->GetColor());
}

}  // namespace

ENGINE_COMPONENT(UiGenericTwoButtonPopup);

void UiGenericTwoButtonPopup::Describe(Description& description) {
    ENGINE_FIELDS(description, headerText, descriptionText, leftButtonText, rightButtonText, leftButton, rightButton,
                  cancelButton, centerImage);
}

void UiGenericTwoButtonPopup::Show(const std::string& hText, const std::string& dText, const std::string& lbText,
                                   const std::string& rbText, const Picture& cImage, Action lbCallback,
                                   Action rbCallback, Action crossCallback, bool showCross) {
    // The callback runs before the popup is destroyed, so it can still use it.
    const auto close = [this, crossCallback] {
        crossCallback();
        Destroy();
    };
    ShowText(headerText, hText);
    ShowText(descriptionText, dText);
    ShowButton(leftButton, leftButtonText, lbText, std::move(lbCallback));
    ShowButton(rightButton, rightButtonText, rbText, std::move(rbCallback));
    // The left button is the quieter choice beside the right one; alone, it is the way on and looks it.
    if (rbText.empty() && !lbText.empty()) Recolour(leftButton, leftButtonText, rightButton, rightButtonText);
    cancelButton->Self()->SetActive(showCross);
    cancelButton->SetOnClick({this, close});
    ShowPicture(cImage);
}

void UiGenericTwoButtonPopup::ShowPicture(const Picture& picture) {
    UIHelper::ShowOrHide(centerImage, picture);
    const Vec2 size = centerImage->NaturalSize();
    // One factor for both sides keeps the proportions: a picture of 150 by 100 becomes 300 by 200.
    // The test against 0 guards the division, and heights of 200 or more are left alone.
    if (size.y > 0 && size.y < kSmallPictureHeight)
        centerImage->GetWidget()->SetSize(size * kSmallPictureHeight / size.y);
}

}  // namespace strivix

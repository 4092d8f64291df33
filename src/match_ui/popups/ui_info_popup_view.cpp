/*
 * Fills an info popup's icon, texts and names, passing over whatever the template lacks.
 */
#include "match_ui/popups/ui_info_popup_view.h"

#include "app/ui/ui_helper.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace strivix {

void ShowPlayerName(Ref<Label> label, std::string_view displayInfo) {
    // The name ends at the first '&': "Ana&7" gives "Ana". Without one, find returns npos and
    // substr takes the whole text. An empty info leaves the label untouched, so a default written
    // earlier survives.
    if (label && !displayInfo.empty()) label->SetPlainText(std::string(displayInfo.substr(0, displayInfo.find('&'))));
}

ENGINE_COMPONENT(UiInfoPopupView);

void UiInfoPopupView::Describe(Description& description) {
    ENGINE_FIELDS(description, _iconImage, _descriptionText, _score, _timer, _playerName, _rivalName);
}

void UiInfoPopupView::SetIcon(const Picture& icon) {
    if (_iconImage) UIHelper::ShowOrHide(_iconImage, icon);
}

void UiInfoPopupView::SetDescriptionText(const std::string& aDesc, const std::string& score, const std::string& timer) {
    if (_descriptionText) _descriptionText->SetText(aDesc);
    if (_score) _score->SetText(score);
    if (_timer) _timer->SetText(timer);
}

void UiInfoPopupView::SetIcon_DescriptionText(const Picture& aIcon, const std::string& aDesc,
                                              const std::string& score) {
    SetIcon(aIcon);
    // This form has no timer, so a timer label is emptied.
    SetDescriptionText(aDesc, score, {});
}

void UiInfoPopupView::SetNetworkNames(std::string_view playerDisplayInfo, std::string_view rivalDisplayInfo) {
    ShowPlayerName(_playerName, playerDisplayInfo);
    ShowPlayerName(_rivalName, rivalDisplayInfo);
}

}  // namespace strivix

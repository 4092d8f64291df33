/*
 * Gives the program one set of static calls for modal alerts, the screen cover and the busy
 * indicator, and passes each to the single AlertView held in _instance. OnCreate registers the
 * first view and keeps it across scenes. The alert calls build a list of options and go through
 * Show, which picks the panel by a pointer to member. The other calls go straight to the cover or
 * the indicator, which do the animation and keep its state.
 */
#include "app/ui/alert_view.h"

#include "app/ui/alerts/activity_indicator.h"
#include "app/ui/alerts/alert_panel.h"
#include "app/ui/alerts/screen_fade.h"
#include "app/ui/ui_helper.h"
#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(AlertView);

void AlertView::Describe(Description& description) {
    ENGINE_FIELDS(description, popupWithSingleOption, popupWithDoubleOption, popupWithNoOption, popupdeletedata,
                  popupWithAdOption, popupWithThreeOptions, _screenFade, _activityIndicator);
}

void AlertView::OnCreate() {
    // A further layer removes itself and leaves _instance alone, so panels already open and
    // callbacks under way stay with the first one.
    if (_instance) return Self()->Destroy();
    _instance = this;
    Self()->KeepAcrossScenes();
}

void AlertView::ActivateOverlay() {
    Instantiate("OverlayCanvas");
}

// ---- Alerts

void AlertView::Show(Ref<AlertPanel> AlertView::* panel, const std::string& header, const std::string& message,
                     const std::vector<AlertOption>& options, const Picture& image) {
    // The panel belongs to the instance, so callers name the member and it is resolved only once
    // an instance is known to exist. Display matches options to buttons by index and refuses a
    // list whose length differs from the panel's button count.
    if (_instance) ((*_instance).*panel)->Display(header, message, options, image);
    UIHelper::PlaySound(AudioSoundKey::OpeningPin);
}

/// An alert without buttons would stay over the screen for good, with nothing to close it by: it takes the OK that
/// closes it, and nothing more.
void AlertView::ShowPopupWithNoOption(const std::string& header, const std::string& message) {
    ShowPopupWithOneOption(header, message);
}

void AlertView::ShowPopupWithOneOption(const std::string& header, const std::string& message, Action okButton) {
    Show(&AlertView::popupWithSingleOption, header, message, {{LocalisationKeys::OK, okButton}});
}

void AlertView::ShowPopupWithTwoOptions(const std::string& header, const std::string& message, Action okButton,
                                        Action cancelButton, const std::string& okText, const std::string& cancelText) {
    // The order matters: AlertPanel lists its OK button before its cancel button, so swapping
    // these entries would swap both captions and actions.
    Show(&AlertView::popupWithDoubleOption, header, message, {{okText, okButton}, {cancelText, cancelButton}});
}

void AlertView::ShowPopupWithAdOption(const std::string& header, const std::string& message, Action okButton,
                                      Action cancelButton, const std::string& okText, const std::string& cancelText) {
    Show(&AlertView::popupWithAdOption, header, message, {{okText, okButton}, {cancelText, cancelButton}});
}

void AlertView::ShowDeletePopup(const std::string& header, const std::string& message, Action okButton,
                                Action cancelButton) {
    Show(&AlertView::popupdeletedata, header, message,
         {{LocalisationKeys::OK, okButton}, {LocalisationKeys::CANCEL, cancelButton}});
}

void AlertView::ShowPopupWithThreeOptions(const std::string& header, const std::string& message,
                                          const std::vector<AlertOption>& buttonActions, const Picture& image) {
    // Here the caller supplies the list, so its length must equal the number of buttons on this
    // panel; otherwise an error is logged and the panel stays as it was.
    Show(&AlertView::popupWithThreeOptions, header, message, buttonActions, image);
}

void AlertView::DismissPopups() {
    if (!_instance) return;
    for (const Ref<AlertPanel>& panel : {_instance->popupWithDoubleOption, _instance->popupWithNoOption,
                                         _instance->popupWithSingleOption, _instance->popupWithThreeOptions}) {
        // Hidden panels ignore this call, so none needs checking first. A panel already closing
        // after a tap ignores it too, and still runs the action of that tap.
        panel->closePopup();
    }
}

void AlertView::UpdateCancelButtonStatus(bool status) {
    // Lock the button after showing the question, not before, because Display unlocks it each
    // time.
    if (_instance) _instance->popupWithDoubleOption->UpdateCancelButtonStatus(status);
}

// ---- The cover

void AlertView::ShowFadeIn(Action callback) {
    // Without an instance the callback is dropped rather than run, so work placed in it does not
    // happen.
    if (_instance) _instance->_screenFade->fadeIn(std::move(callback));
}

void AlertView::ShowFadeOut(float delay, Action callback) {
    if (_instance) _instance->_screenFade->fadeOut(delay, std::move(callback));
}

void AlertView::ShowFadeInOut(float midDelay, Action midCall, Action endcall) {
    if (_instance) _instance->_screenFade->fadeInOut(midDelay, std::move(midCall), std::move(endcall));
}

std::optional<bool> AlertView::FadeInStatus() {
    // Test the value and not just its presence: an uncovered screen gives an optional that holds
    // false, which still converts to true in a condition.
    return _instance ? std::optional(_instance->_screenFade->Covers()) : std::nullopt;
}

bool AlertView::CoverIsUp() {
    return _instance && _instance->_screenFade->Self()->IsActiveInScene();
}

void AlertView::ShowStatic(bool _enable) {
    if (_instance) _instance->_screenFade->ShowStatic(_enable);
}

// ---- The busy indicator

void AlertView::ShowActivityIndicator(const std::string& indicatorText) {
    ShowActivityIndicator(Vec2(0), indicatorText);
}

void AlertView::ShowActivityIndicator(Vec2 indicatorContainerAnchoredPosition, const std::string& indicatorText) {
    if (_instance)
        _instance->_activityIndicator->ShowActivityIndicator(indicatorText, indicatorContainerAnchoredPosition);
}

void AlertView::HideActivityIndicator() {
    if (_instance) _instance->_activityIndicator->HideActivityIndicator();
}

}  // namespace strivix

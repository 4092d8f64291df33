/*
 * Lists the current offers, one row for each, and counts down to the end of each offer. The panel
 * builds its rows from a template when it is initialised, and a click on a row asks the popup
 * controller to open that offer. Closing takes two stages: the callback waits in a field while the
 * base hides the panel, and OnDeactivated then runs it.
 */
#include "economy/shop/popups_panel_view.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/popup_panel_data.h"
#include "app/ui/countdown.h"
#include "app/ui/currency_counter.h"
#include "app/utilities/date_rules.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "liveops/popups/i_popup_panel_controller.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

ENGINE_COMPONENT(PopupsPanelItemView);

void PopupsPanelItemView::Describe(Description& description) {
    ENGINE_FIELDS(description, _popupName, _popupDescription, _timerContainer, _timeRemaning, _popupImage, _button,
                  _fakeButtonText);
}

void PopupsPanelItemView::Init(IControllerManager* controllerManager, Shared<PopupPanelData> popupPanelData) {
    _controllerManager = controllerManager;
    _popupPanelData = popupPanelData;
    _popupImage->SetPicture(controllerManager->getAddressableController()->getImageData(popupPanelData->bannerImage));
    _popupName->SetText(Translate(popupPanelData->title));
    _popupDescription->SetText(Translate(popupPanelData->description));
    _fakeButtonText->SetText(Translate("popupsPanel.offerButtonText"));
    _button->SetOnClick({this, &PopupsPanelItemView::OpenPopup});
    // Activated last, because enabling the row calls SetTimerData, which needs the record stored
    // above.
    Self()->SetActive(true);
}

void PopupsPanelItemView::OpenPopup() {
    _controllerManager->GetPopupPanelController()->TryShowPopupById(_popupPanelData->id,
                                                                    IPopupPanelController::PopupPanelWayToOpen::MANUAL);
}

void PopupsPanelItemView::SetTimerData() {
    // Ends the earlier countdown first, so that a row enabled again does not have two routines
    // writing to one label.
    _timerCountDown.Stop();
    // A row enabled before Init has no record yet, so it starts nothing.
    if (_popupPanelData && IsLive()) _timerCountDown = StartRoutine(CountDown());
}

/// Each step reads the clock, so it is right again after the device has slept.
Routine PopupsPanelItemView::CountDown() {
    // An end date that cannot be parsed becomes the earliest date, so no time is left and the
    // timer is hidden at once.
    const DateTime end =
        DateTime::ParseExact(_popupPanelData->endDateTime, kYearFirstPattern).value_or(DateTime::MinValue());
    const auto left = [end] { return GeneralUtilities::GetTimeSpan(end, /*isUTC=*/true); };
    _timerContainer->SetActive(true);
    // With 2.5 seconds left, the text is written at about 2.5, 1.5 and 0.5. The next test finds
    // nothing left, so the timer can stay up to about a second past the end.
    while (left() > TimeSpan::Zero()) {
        _timeRemaning->SetText(Countdown::Full(left()));
        co_await RealSeconds(1);
    }
    // Hides just the timer. The row itself stays in the list and can still be clicked.
    _timerContainer->SetActive(false);
}

ENGINE_COMPONENT(PopupsPanelView);

void PopupsPanelView::Describe(Description& description) {
    BaseMenuView::Describe(description);
    ENGINE_FIELDS(description, _container, rowTemplate);
}

void PopupsPanelView::InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager) {
    BaseMenuView::InitializeView(parentPanel, controllerManager, AnimationType::FADE, Ease::OutSine, Ease::InSine,
                                 kFadeSeconds);
    // Clears the rows of an earlier call, which would otherwise be listed twice.
    _container->DestroyChildren();
    const Ref<IPopupPanelController> offers = controllerManager->GetPopupPanelController();
    for (const Shared<PopupPanelData>& offer : offers->GetAllValidPopupPanelDataForFootballStarPresentation()) {
        Instantiate<PopupsPanelItemView>(rowTemplate, _container)->Init(controllerManager, offer);
    }
    ActivateView();
    CurrencyCounter::RefreshAll();
}

// The subscription made here lasts until OnDeactivated, so the two must stay paired.
void PopupsPanelView::OnActivated() {
    BaseMenuView::OnActivated();
    SubscribeToEvents();
}

void PopupsPanelView::OnBackPressed() {
    // The dashboard is passed as the callback, so it opens after this panel is hidden and not
    // alongside it.
    DeactivateView(Action(controllerManager->GetPopupPanelController(), &IPopupPanelController::OpenDashboardPanel));
}

void PopupsPanelView::DeactivateView(Action callback) {
    // Stored before the base starts to close, because OnDeactivated takes it from this field.
    _deactiveCallback = std::move(callback);
    _container->DestroyChildren();
    BaseMenuView::DeactivateView();
}

void PopupsPanelView::OnDeactivated() {
    BaseMenuView::OnDeactivated();
    UnsubscribeFromEvents();
    // The field is emptied before the callback runs, so a later close cannot run it again, and a
    // callback that sets a new one does not lose it. A close that set none calls an empty Action
    // here.
    std::exchange(_deactiveCallback, {})();
}

}  // namespace strivix

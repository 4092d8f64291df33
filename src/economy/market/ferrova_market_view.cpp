/*
 * Handles the opening and leaving of the star market. InitializeView starts Init, which waits for
 * the end of the frame, fetches the stars and the re-roll settings, sets up the controls and the
 * pool, and then shows the screen with its offer and countdown. To leave, Leave stores a route in
 * nextScreen and starts closing, and OnDeactivated opens the screen that the route names. Slots
 * and purchase cards report back through static events, which the view listens to only while it is
 * enabled.
 */
#include "economy/market/ferrova_market_view.h"

#include "app/i_controller_manager.h"
#include "app/main_application.h"
#include "app/ui/alert_view.h"
#include "app/ui/view_resource.h"
#include "app/utilities/x_debug.h"
#include "economy/club/i_club_manager_controller.h"
#include "economy/market/ferrova_market_narrative.h"
#include "economy/market/i_ferrova_market_controller.h"
#include "economy/market/player_acquired.h"
#include "economy/market/player_slot.h"
#include "economy/market/star_purchased_card.h"
#include "economy/shop/store_view.h"
#include "engine/core/format.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "liveops/popups/i_popup_panel_controller.h"
#include "menus/common/navigation.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr int kAutomaticReRollOnly = -1;  ///< In place of a currency.

}  // namespace

ENGINE_COMPONENT(FerrovaMarketView);

void FerrovaMarketView::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, playerSlotsPnl, playerSlotsReroll, playerSlots, playerPurchaseCard, playerAcquired,
                  backButton, reRollButton, teamManagementBtn, watchAdBtn, reRoolAmountText, reRollCurrencyImg,
                  autoReRollTimerText, normalReRollObj, autoReRollObj, timeReduceText);
    ENGINE_FIELDS(description, _specialSlotContainer, _playerSpecialSlot, _timerContainer, _timerText,
                  _limitedOfferText, _ferrovaMarketNarrative, _slotYPositionWithoutOffer, _slotYPositionWithOffer);
}

// Needs the manager, so it can be used only after InitializeView.
IPlayfabDataProvider& FerrovaMarketView::Provider() const {
    return *controllerManager->getPlayfabDataProvider();
}

void FerrovaMarketView::OnEnable() {
    PlayerSlot::OnGetIndex.Add(this, &FerrovaMarketView::OnGetIndex);
    PlayerSlot::OnGetClicked.Add(this, &FerrovaMarketView::OnGetClicked);
    StarPurchasedCard::OnPurchessPlayerSuccessfull.Add(this, &FerrovaMarketView::OnPurchessPlayerSuccessfull);
    PlayerAcquired::OkPressed.Add(this, &FerrovaMarketView::OkPressed);
}

void FerrovaMarketView::OnDisable() {
    // The events are static and outlive the screen; a handler left on one would go on being called
    // while the screen is disabled.
    PlayerSlot::OnGetIndex.RemoveAll(this);
    PlayerSlot::OnGetClicked.RemoveAll(this);
    StarPurchasedCard::OnPurchessPlayerSuccessfull.RemoveAll(this);
    PlayerAcquired::OkPressed.RemoveAll(this);
    // The countdown runs on the application, so disabling the screen does not end it.
    autoReRollRoutine.Stop();
}

// ---- Opening

void FerrovaMarketView::InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                                       ClubManagerNextScreen lastScreenToPassToClubManager,
                                       const std::string& autoClickId) {
    // This lower-case initializeView is inherited from the base panel; it is not a call back into
    // this method.
    initializeView(parentPanel, controllerManager, AnimationType::FADE, Ease::OutSine, Ease::InSine, kFadeSeconds);
    this->lastScreenToPassToClubManager = lastScreenToPassToClubManager;
    AlertView::ShowActivityIndicator();
    // Opening again before the last Init has finished replaces it, so the two do not both set up
    // the screen.
    initRoutine.Stop();
    initRoutine = MainApplication::GetInstance()->StartRoutine(Init(autoClickId));
}

// The id is taken by value because the routine resumes after the caller has returned, when a
// default argument's temporary string would be gone.
Routine FerrovaMarketView::Init(std::string autoClickId) {
    // The application keeps this routine running even if the screen is destroyed during the wait,
    // so no member may be touched until the Ref has been checked.
    const Ref<FerrovaMarketView> alive = this;
    co_await EndOfFrame();
    if (!alive) co_return;

    starPlayersData = controllerManager->getFerrovaMarketController()->getStarPlayersData();
    reRollStarData = controllerManager->getFerrovaMarketController()->getReRollPlayersData();
    // An empty list of stars counts as a failed load too. ShowStarsUnavailable hides the activity
    // indicator itself, so this exit does not have to, and GiveUp runs when the player accepts the
    // alert.
    if (!reRollStarData || !starPlayersData || starPlayersData->starPlayersData.empty()) {
        XDebug::LogError("Star players data not fetched", Mask::Game);
        co_return ShowStarsUnavailable({this, &FerrovaMarketView::GiveUp});
    }

    SetUpControls();
    RestorePool();
    // Only now does the first slot hold the star whose price the guidance weighs against the coins.
    if (_ferrovaMarketNarrative && !Save().isTeamManagementftue)
        _ferrovaMarketNarrative->CheckFTUEStatus(getFirstSlot());
    ActivateView();
    ProcessSpecialSlot();
    ProcessAutoClick(autoClickId);
    RestartCountdown();
    AlertView::HideActivityIndicator();
}

void FerrovaMarketView::SetUpControls() {
    backButton->SetOnClick({this, &FerrovaMarketView::OnBackPressed});
    reRollButton->SetOnClick({this, &FerrovaMarketView::OnReRollPressed});
    teamManagementBtn->SetOnClick({this, &FerrovaMarketView::OnTeamManagementBtnClicked});
    watchAdBtn->SetOnClick({this, &FerrovaMarketView::OnShowAD});
    // Each opening starts from the slots, whatever card an earlier visit left showing.
    playerSlotsPnl->SetActive(true);
    playerPurchaseCard->Self()->SetActive(false);
    playerAcquired->Self()->SetActive(false);

    // The currency field also selects the mode: COIN or TOKEN shows the normal re-roll, -1 shows
    // the automatic one, and another value shows neither.
    const auto currency = static_cast<LootBoxUnlockType>(reRollStarData->reRollCurrency);
    normalReRollObj->SetActive(currency == LootBoxUnlockType::COIN || currency == LootBoxUnlockType::TOKEN);
    autoReRollObj->SetActive(reRollStarData->reRollCurrency == kAutomaticReRollOnly);
    reRoolAmountText->SetText(ToText(reRollStarData->reRollPrice));
    // The picture is a choice of two: whatever is not COIN gets the token picture.
    reRollCurrencyImg->SetPicture(CurrencyImage(*controllerManager, currency == LootBoxUnlockType::COIN));
    timeReduceText->SetText(Format("-{0} Mins", reRollStarData->adReduceTimeMins));
}

void FerrovaMarketView::OnActivated() {
    UIBasePanel::OnActivated();
    // No amount has changed here; raising the event hands the saved totals to its listeners as the
    // screen comes up.
    StrivixPlayerData::onCurrencyUpdate.Raise(Save().totalCoins, Save().totalGameTokens);
}

// ---- Leaving

void FerrovaMarketView::OnBackPressed() {
    controllerManager->GetPopupPanelController()->AnalyticProcess_UnmarkAsInteracted();
    Leave(BackRoute());
}

void FerrovaMarketView::OnTeamManagementBtnClicked() {
    // END marks the market's guidance as done in the save and destroys it, whichever step it had
    // reached. It is raised before leaving because the guidance listens only while it is enabled.
    FerrovaMarketNarrative::OnShowFTUEStep.Raise(FerrovaMarketFTUE::END);
    Leave(NextScreen::CLUBMANAGER);
    controllerManager->getAnalyticsDataController()->LogEvent("LockerRoomOpen");
}

FerrovaMarketView::NextScreen FerrovaMarketView::BackRoute() const {
    return preScreen == NextScreen::CLUBMANAGER ? NextScreen::CLUBMANAGER : NextScreen::DASHBOARD;
}

void FerrovaMarketView::Leave(NextScreen route) {
    // A second tap while the screen is closing is ignored, so it cannot replace the route already
    // chosen.
    if (IsClosing()) return;
    // The route must be stored before closing starts, since OnDeactivated acts on it.
    nextScreen = route;
    DeactivateView();
    parentPanel->SetBlocksTouches(false);
}

/// Leaves a screen that was never shown.
void FerrovaMarketView::GiveUp() {
    nextScreen = BackRoute();
    // There is no closing to wait for, so the last stage is called directly. This goes round
    // DeactivateView, and HubGetClosed is not logged.
    OnDeactivated();
}

void FerrovaMarketView::DeactivateView(bool direct) {
    UIBasePanel::DeactivateView(direct);
    // Without a manager, as before the first opening, the panel still closes but nothing is
    // logged.
    if (controllerManager) controllerManager->getAnalyticsDataController()->LogEvent("HubGetClosed");
}

void FerrovaMarketView::OnDeactivated() {
    UIBasePanel::OnDeactivated();
    OpenNextScreen();
}

void FerrovaMarketView::OpenNextScreen() {
    switch (nextScreen) {
        case NextScreen::DASHBOARD: return ReturnToDashboard(controllerManager);
        // The value given to InitializeView is passed on unchanged, so the club's own route
        // survives the detour through the market.
        case NextScreen::CLUBMANAGER:
            return controllerManager->getClubManagerController()->ActivateClubManagerView(
                lastScreenToPassToClubManager);
        case NextScreen::STORE_VIEW_COINS: return OpenStore(StoreWindow::COINS);
        case NextScreen::STORE_VIEW_TOKENS: return OpenStore(StoreWindow::TOKENS);
        // These two routes open nothing after the market has closed.
        case NextScreen::NONE:
        case NextScreen::TEAMSELECTION: return;
    }
}

void FerrovaMarketView::OpenStore(StoreWindow window) {
    const Ref<CanvasGroup> store = controllerManager->getViewResource()->STORE_VIEW;
    OpenScreen<StoreView>(store, controllerManager, window);
    // Names the market as the store's next screen, for coins and tokens alike.
    store->Self()->Get<StoreView>()->nextScreen = StoreView::NextScreen::FERROVAMARKET;
}

}  // namespace strivix

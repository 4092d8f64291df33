/*
 * Opens and closes the club screen and wires it to its slots, cards and buttons. InitializeView
 * starts Init, which waits for the end of the frame, checks the data, drops withdrawn stars,
 * builds slots and bench, and only then shows the screen. Both ways out, Leave and GiveUp, set
 * nextScreen first and end in OnDeactivated, which clears the cards and opens the chosen screen.
 * Taps on slots and cards arrive through static events, subscribed while the view is enabled.
 */
#include "economy/club/club_manager_view.h"

#include "app/i_controller_manager.h"
#include "app/main_application.h"
#include "app/records/game_data.h"
#include "app/ui/alert_view.h"
#include "app/utilities/x_debug.h"
#include "avatar/configure_character.h"
#include "economy/club/cards/player_details.h"
#include "economy/club/cards/sell_star_popup.h"
#include "economy/club/cards/star_item.h"
#include "economy/club/cards/star_slot.h"
#include "economy/club/club_manager_narrative.h"
#include "economy/club/highlight_effect.h"
#include "economy/club/i_club_manager_controller.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "liveops/events/i_events_controller.h"
#include "menus/common/navigation.h"
#include "menus/i_dashboard_controller.h"
#include "menus/i_gamemodes_controller.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

ENGINE_COMPONENT(ClubManagerView);

void ClubManagerView::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, selectedPlayerDetails, starPlayerDetails, backButton, buyStarsBtn, avatarImgBtn,
                  avatarCustomizeBtn, addPlayerBtn, starItemTemplate, starItemPanel, emptyBench, starSlots,
                  starInfoPanel, starFullImage, avatarImg, emptyStarSlotImageKey, emptyStarSlotGlowImageKey,
                  avatarStage, highlightEffect, sellStarPopup);
    ENGINE_METHOD(description, OnCloseInfoPnl);
}

// The events are static and can outlive the view, so each Add here needs its removal in OnDisable.
// Slots and bench cards share one exchange handler, and bench cards and the sale box share one
// deletion handler.
void ClubManagerView::OnEnable() {
    StarSlot::OnUniqueID.Add(this, &ClubManagerView::OnUniqueID);
    StarSlot::OnStarSlotSelected.Add(this, &ClubManagerView::OnStarSlotSelected);
    StarSlot::OnExchangeSelected.Add(this, &ClubManagerView::OnExchangeSelected);
    StarItem::OnStarItemSelected.Add(this, &ClubManagerView::OnStarItemSelected);
    StarItem::OnInfoPlayerSelected.Add(this, &ClubManagerView::OnInfoPlayerSelected);
    StarItem::OnDeleteSelected.Add(this, &ClubManagerView::OnStarItemDeleted);
    StarItem::OnExchangeSelected.Add(this, &ClubManagerView::OnExchangeSelected);
    StarItem::OnSellStar.Add(this, &ClubManagerView::OnSellStar);
    StarItem::OnAddPlayer.Add(this, &ClubManagerView::BuyStarsBtnClicked);
    SellStarPopup::OnDeleteSelected.Add(this, &ClubManagerView::OnStarItemDeleted);
}

void ClubManagerView::OnDisable() {
    for (Event<int>* event :
         {&StarSlot::OnUniqueID, &StarSlot::OnStarSlotSelected, &StarSlot::OnExchangeSelected,
          &StarItem::OnStarItemSelected, &StarItem::OnInfoPlayerSelected, &StarItem::OnDeleteSelected,
          &StarItem::OnExchangeSelected, &StarItem::OnSellStar, &SellStarPopup::OnDeleteSelected}) {
        event->RemoveAll(this);
    }
    StarItem::OnAddPlayer.RemoveAll(this);
}

// ---- Opening

void ClubManagerView::InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                                     NextScreen nextScreen) {
    backScreen = nextScreen;
    initializeView(parentPanel, controllerManager, AnimationType::FADE, Ease::OutSine, Ease::InSine, kFadeSeconds);
    AlertView::ShowActivityIndicator();
    // Reopening before an earlier Init has finished drops that one, so that two never build the
    // screen side by side.
    initRoutine.Stop();
    initRoutine = MainApplication::GetInstance()->StartRoutine(Init());
}

/// Runs on the application, since the screen is not active yet.
Routine ClubManagerView::Init() {
    const Ref<ClubManagerView> alive = this;
    co_await EndOfFrame();
    // The view may have been destroyed during the wait, so none of its members can be touched
    // until this check passes.
    if (!alive) co_return;

    starPlayersData = controllerManager->getClubManagerController()->getStarPlayersData();
    if (!CanOpen()) co_return ShowStarsUnavailable({this, &ClubManagerView::GiveUp});

    BindButtons();
    // Withdrawn stars must go first, since SetUpSlots and BuildBench dereference what the
    // catalogue returns for a saved id. SaveTeam follows both, so that it stores the slot
    // locations that SetUpSlots rewrote.
    CheckIfThereAreRemovedPlayers();
    SetUpSlots();
    BuildBench();
    SaveTeam();
    ShowScreen();
}

bool ClubManagerView::CanOpen() const {
    // An empty catalogue has to stop the opening, or CheckIfThereAreRemovedPlayers would take
    // every star for withdrawn, strip the save of them and pay 100 coins for each.
    if (!starPlayersData || starPlayersData->starPlayersData.empty()) {
        XDebug::LogError("Star players data not fetched", Mask::Game);
        return false;
    }
    const int limit = TeamPlaces(*controllerManager);
    // Withdrawn stars still count here, as they are removed only after this check: with 2 places,
    // a save that lists 3 stars is refused whether or not the catalogue holds them all.
    if (std::ssize(Save().selectedStars) <= limit) return true;
    XDebug::LogError(fmt::format("Selected stars more than {0}.. Some error assigning stars to player", limit),
                     Mask::Game);
    return false;
}

void ClubManagerView::BindButtons() {
    backButton->SetOnClick({this, &ClubManagerView::OnBackPressed});
    buyStarsBtn->SetOnClick({this, &ClubManagerView::BuyStarsBtnClicked});
    addPlayerBtn->SetOnClick({this, &ClubManagerView::BuyStarsBtnClicked});
    avatarImgBtn->SetOnClick({this, &ClubManagerView::OnAvatarImgClicked});
    avatarCustomizeBtn->SetOnClick({this, &ClubManagerView::OnCustomizeClicked});
}

void ClubManagerView::ShowScreen() {
    // The panel has to be closed before OnAvatarImgClicked, which does nothing while it is open.
    starInfoPanel->SetActive(false);
    selectedSlotUniqueID = kNothingChosen;
    OnAvatarImgClicked();
    // A screen that closed before the shoes were put on leaves its handler subscribed; clearing
    // first keeps it from running twice.
    ConfigureCharacter::OnApplied.RemoveAll(this);
    ConfigureCharacter::OnApplied.Add(this, &ClubManagerView::OnSkinApplied);
    avatarStage->SetActive(true);
    ActivateView();
    AlertView::HideActivityIndicator();
}

void ClubManagerView::OnActivated() {
    UIBasePanel::OnActivated();
    StrivixPlayerData::onCurrencyUpdate.Raise(Save().totalCoins, Save().totalGameTokens);
    highlightEffect->Refresh();
}

void ClubManagerView::OnSkinApplied(ViewSlot slot) {
    if (slot != ViewSlot::Shoes) return;  // They are put on last.
    ConfigureCharacter::OnApplied.RemoveAll(this);
    highlightEffect->Refresh();
}

// ---- Leaving

void ClubManagerView::OnBackPressed() {
    // Going back counts as finishing the guidance, however far it got; END also skips the
    // narrative's check of what a step needs.
    Save().isTeamManagementftue = true;
    ClubManagerNarrative::OnShowFTUEStep.Raise(ClubManagerFTUE::END);
    Leave(backScreen);
}

void ClubManagerView::BuyStarsBtnClicked() {
    // The trip to the market hides the current step without marking the guidance as done, so it
    // can go on at a later visit.
    ClubManagerNarrative::OnHideFTUEStep.Raise();
    Leave(NextScreen::FERROVAMARKET);
    controllerManager->getAnalyticsDataController()->LogEvent("HubGetClicked");
}

void ClubManagerView::Leave(NextScreen route) {
    // A second tap while the screen is closing cannot change the route. The route is set before
    // DeactivateView, since OnDeactivated leads to OpenNextScreen, which reads it.
    if (IsClosing()) return;
    nextScreen = route;
    DeactivateView();
    parentPanel->SetBlocksTouches(false);
}

/// Leaves a screen that was never shown.
void ClubManagerView::GiveUp() {
    // These two routes open nothing in OpenNextScreen, which would leave the player without a
    // screen: NONE becomes DASHBOARD here, while EVENT stays EVENT.
    const bool leadsNowhere = backScreen == NextScreen::NONE || backScreen == NextScreen::TEAMSELECTION;
    nextScreen = leadsNowhere ? NextScreen::DASHBOARD : backScreen;
    OnDeactivated();
}

void ClubManagerView::OnDeactivated() {
    UIBasePanel::OnDeactivated();
    avatarStage->SetActive(false);
    DestroyCards();
    OpenNextScreen();
}

void ClubManagerView::OpenNextScreen() {
    const Ref<IDashboardController> dashboard = controllerManager->getDashboardController();
    switch (nextScreen) {
        case NextScreen::DASHBOARD: return ReturnToDashboard(controllerManager);
        case NextScreen::FERROVAMARKET:
            return dashboard->ActivateFerrovaMarketView(FerrovaMarketNextScreen::CLUBMANAGER, backScreen);
        case NextScreen::AVT_CUST: return dashboard->ActivateAvatarCustomizationView();
        case NextScreen::EVENT: return controllerManager->getEventsController()->OpenEventPanel({});
        case NextScreen::PLAYPOPUP:
            return controllerManager->GetGamemodesController()->OpenGamemodeView(
                "Club Manager Panel", IGamemodesController::Gamemodes::Career);
        case NextScreen::NONE:
        case NextScreen::TEAMSELECTION: return;
    }
}

}  // namespace strivix

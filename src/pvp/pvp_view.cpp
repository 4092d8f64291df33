/*
 * Opens the panel in two steps. InitializeView prepares it, shows the activity indicator and
 * starts a routine, which activates the view at the end of the frame and takes the indicator away.
 * On activation the panel sends the player's coin and token totals to the listeners of the
 * currency counter.
 */
#include "pvp/pvp_view.h"

#include "app/i_controller_manager.h"
#include "app/main_application.h"
#include "app/records/strivix_player.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/alert_view.h"
#include "app/ui/currency_counter.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

ENGINE_COMPONENT(PvpView);

void PvpView::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, findPlayerButton, SeRemaining, playersRankContainer, champion, playerRank, refreshbutton,
                  seasonBg, seasonPlayer, seasonNameText, newRewardsText, daysRemaining, knowMoreButton);
    ENGINE_FIELDS(description, winCounts, drawCounts, lossCounts, sprintPower, sprintFill, dashPower, dashFill,
                  shootPower, shootFill, rank, teamImage, div, subChampionLevel, playerPoints);
    ENGINE_FIELDS(description, gems, gemsCount, coins, coinsCount, dynamicCurrency, dynamicCurrencyCount, common,
                  commonCount, rare, rareCount, epic, epicCount, legend, legendCount, nextScreen, preScreen);
}

void PvpView::InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                             NextScreen nextScreen) {
    backScreen = nextScreen;
    initializeView(parentPanel, controllerManager);
    AlertView::ShowActivityIndicator();
    // Stops an opening that is still pending, so that two calls in one frame do not activate the
    // view twice.
    opening.Stop();
    // The routine runs on the application, not on this panel, so it does not hang on the panel's
    // own routines.
    opening = MainApplication::GetInstance()->StartRoutine(Open(this));
}

Routine PvpView::Open(Ref<PvpView> view) {
    co_await EndOfFrame();
    // The panel may be gone after the wait; the indicator is hidden in either case.
    if (view) view->ActivateView();
    AlertView::HideActivityIndicator();
}

void PvpView::OnActivated() {
    UIBasePanel::OnActivated();
    // The player must already be in the cache when the panel is activated.
    const StrivixPlayerData& save = *controllerManager->getPlayfabDataProvider()->GetPlayerDataFromCache()->gameData;
    CurrencyCounter::onCurrencyUpdate.Raise(save.totalCoins, save.totalGameTokens);
}

}  // namespace strivix

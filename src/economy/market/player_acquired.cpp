/*
 * Shows the details and figure of a newly acquired star, and on OK reports first the guidance step
 * and then OkPressed.
 */
#include "economy/market/player_acquired.h"

#include "economy/club/cards/player_details.h"
#include "economy/market/ferrova_market_narrative.h"
#include "economy/market/star_figure.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"

namespace strivix {

ENGINE_COMPONENT(PlayerAcquired);

void PlayerAcquired::Describe(Description& description) {
    ENGINE_FIELDS(description, playerDetails, figure, okButton);
}

void PlayerAcquired::Init(IControllerManager* controllerManager, const StarPlayerData& starData) {
    playerDetails->Show(*controllerManager, starData);
    figure->Show(*controllerManager, starData);
    // The events are static and carry no star, so listeners must already know which one was shown.
    okButton->SetOnClick({this, &PlayerAcquired::OnOkPressed});
}

void PlayerAcquired::OnOkPressed() {
    FerrovaMarketNarrative::OnShowFTUEStep.Raise(FerrovaMarketFTUE::FM_FTUE_004);
    OkPressed.Raise();
}

}  // namespace strivix

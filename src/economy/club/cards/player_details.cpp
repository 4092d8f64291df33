/*
 * Fills one card either for a star or for the player's own avatar. Both paths use the same widgets
 * and ShowCrest, so a card can be switched from one to the other. The hub is passed in on each
 * call and not kept.
 */
#include "economy/club/cards/player_details.h"

#include "app/i_controller_manager.h"
#include "app/records/strivix_player.h"
#include "app/ui/ui_helper.h"
#include "economy/club/cards/star_contract_view.h"
#include "economy/club/cards/star_performance_impact_ui.h"
#include "economy/club/star_helpers.h"
#include "engine/core/format.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/teams/teams_config.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

ENGINE_COMPONENT(PlayerDetails);

void PlayerDetails::Describe(Description& description) {
    ENGINE_FIELDS(description, teamIcon, playerName, playerPositionBG, playerPosition, playerPerformanceImpactUI,
                  playerContractView, cardImage);
}

// The used matches come from the save here, while the overload below takes them from the caller
// and reads no count itself.
void PlayerDetails::Show(const IControllerManager& hub, const StarPlayerData& star) {
    Show(hub, star, SaveOf(hub).GetStarPlayerConsumptionCount(star.id));
}

void PlayerDetails::Show(const IControllerManager& hub, const StarPlayerData& star, int usedMatches) {
    ShowCrest(hub, ToText(star.teamId));
    playerName->SetPlainText(star.playerName);
    UIHelper::ShowOrHide(playerPositionBG, RemoteImage(hub, star.playerPositionImageKey));
    playerPosition->SetText(star.playerPosition);
    playerPerformanceImpactUI->Init(star.powerStats, star.specialPower);
    // ShowAvatar switches this view off, so a card reused for a star has to switch it on again.
    playerContractView->Self()->SetActive(true);
    playerContractView->Init(usedMatches, star.consumptionCount);
    cardImage->SetPicture(RemoteImage(hub, star.slotBGImageKey));
}

void PlayerDetails::ShowAvatar(const IControllerManager& hub) {
    const Shared<StrivixPlayer> player = hub.getPlayfabDataProvider()->GetPlayerDataFromCache();
    ShowCrest(hub, player->gameData->favoriteTeam);
    playerName->SetPlainText(player->username);
    playerPositionBG->Self()->SetActive(false);
    playerPerformanceImpactUI->InitForAvatar(hub);
    playerContractView->Self()->SetActive(false);
    cardImage->SetPicture(RemoteImage(hub, "TM_Card_Normal"));
}

void PlayerDetails::ShowCrest(const IControllerManager& hub, std::string_view teamId) {
    // Stars pass their numeric team id as text and the avatar passes the favourite team as stored.
    // An id that matches no club gives an empty picture instead of a null access.
    const Shared<TeamConfig> club = hub.getAddressableController()->getTeamsConfig()->Find(teamId);
    UIHelper::ShowOrHide(teamIcon, club ? club->Icon : Picture());
}

}  // namespace strivix

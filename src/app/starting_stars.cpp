#include "app/starting_stars.h"

#include "app/records/game_data.h"
#include "app/records/strivix_player_data.h"

namespace strivix {
namespace {

constexpr int kFirstStar = 1;

void RestartClub(StrivixPlayerData& save, const std::vector<int>& initialStars) {
    save.inventoryStars = initialStars.empty() ? std::vector{kFirstStar} : initialStars;
    save.AddStarToConsumptionCount(kFirstStar);
    save.teamManagementftueIndex = 0;
    save.ferrovaMarketfturIndex = 0;
    save.isFerrovaMarketftue = false;
    save.selectedStars.clear();
    save.starSlotLocation.clear();
    save.marketPlayerPool.clear();
}

}  // namespace

void AssignStartingStars(StrivixPlayerData& save, const QVD_CustomGameData& gameData, bool automatically) {
    if (automatically && save.selectedStars.empty()) {
        // A bench that holds stars is left as it is: a full team in their place would take away stars that were
        // signed and whose contracts have run out.
        if (!save.inventoryStars.empty()) return;
        save.selectedStars = {1, 2};
        save.inventoryStars = {3, 4};
    } else if (!save.isTeamManagementftue) {
        RestartClub(save, gameData.initialInventoryStars);
    }
}

}  // namespace strivix

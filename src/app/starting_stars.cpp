#include "app/starting_stars.h"

#include <algorithm>

#include "app/records/game_data.h"
#include "app/records/strivix_player_data.h"

namespace strivix {
namespace {

constexpr int kFirstStar = 1;

std::vector<int> StartingStars(const std::vector<int>& initialStars) {
    return initialStars.empty() ? std::vector{kFirstStar} : initialStars;
}

/// Whether the club holds no star but those that it starts with, wherever they stand.
bool HoldsOnlyStartingStars(const StrivixPlayerData& save, const std::vector<int>& starting) {
    const auto isStarting = [&](int starId) { return std::ranges::find(starting, starId) != starting.end(); };
    return std::ranges::all_of(save.selectedStars, isStarting) && std::ranges::all_of(save.inventoryStars, isStarting);
}

void RestartClub(StrivixPlayerData& save, std::vector<int> starting) {
    save.inventoryStars = std::move(starting);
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
        // A club that holds a star signed during the guidance keeps it: the guidance, met again, starts from the club
        // as it stands. One that holds only the starting stars loses nothing by starting over.
        std::vector<int> starting = StartingStars(gameData.initialInventoryStars);
        if (HoldsOnlyStartingStars(save, starting)) RestartClub(save, std::move(starting));
    }
}

}  // namespace strivix

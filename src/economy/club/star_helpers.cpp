#include "economy/club/star_helpers.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/game_data.h"
#include "app/records/strivix_player.h"
#include "app/ui/alert_view.h"
#include "app/utilities/list_helpers.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

StrivixPlayerData& SaveOf(const IControllerManager& hub) {
    return *hub.getPlayfabDataProvider()->GetPlayerDataFromCache()->gameData;
}

bool HoldsStar(const StrivixPlayerData& save, int starId) {
    return Contains(save.selectedStars, starId) || Contains(save.inventoryStars, starId);
}

int TeamPlaces(const IControllerManager& hub) {
    constexpr int kDefaultPlaces = 2;
    const int allies = hub.getPlayfabDataProvider()->getGameData()->maxPlayerAllies;
    return allies != 0 ? allies : kDefaultPlaces;
}

bool IsShortOfStars(const IControllerManager& hub) {
    const StrivixPlayerData& save = SaveOf(hub);
    return std::ssize(save.selectedStars) + std::ssize(save.inventoryStars) < TeamPlaces(hub);
}

bool IsMarketOpen(const StrivixPlayerData& save) {
    return save.isTeamManagementftue;
}

/// A star's price follows its contract alone: the catalogue's amount for the matches it has played. What the star
/// cost does not count, so one signed free while the club's guidance runs sells for the same coins as one bought:
/// the catalogue sets both prices, and the guidance's free signings are its gift.
int SellPrice(const StarPlayerData& star, const StrivixPlayerData& save) {
    if (star.sellAmounts.empty()) return 0;
    const int last = static_cast<int>(star.sellAmounts.size()) - 1;
    return star.sellAmounts[std::clamp(save.GetStarPlayerConsumptionCount(star.id), 0, last)];
}

Picture RemoteImage(const IControllerManager& hub, std::string_view key) {
    return hub.getAddressableController()->getImageData(key);
}

Picture CurrencyImage(const IControllerManager& hub, bool coins) {
    return RemoteImage(hub, coins ? "coinpack0" : "tokenpack0");
}

void ShowStarsUnavailable(Action onOk) {
    AlertView::HideActivityIndicator();
    AlertView::ShowPopupWithOneOption(Translate("error"), Translate("unable.to.load.starts.data"), std::move(onOk));
}

}  // namespace strivix

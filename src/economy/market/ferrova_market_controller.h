#pragma once

#include "economy/market/i_ferrova_market_controller.h"

namespace strivix {

class FerrovaMarketController final : public Tracked, public IFerrovaMarketController {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager) override {}
    void ActivateFerrovaMarketView(FerrovaMarketNextScreen nextScreen,
                                   ClubManagerNextScreen lastScreenForClubManager) override {}
    std::string getLocalisedCopy(std::string_view data) const override { return {}; }
    Shared<Stars> getStarPlayersData() const override { return {}; }
    Shared<StrivixPlayer> getCurrentPlayer() const override { return {}; }
    Shared<ReRollStarConfigurator> getReRollPlayersData() const override { return {}; }
    bool IsAdAvailable() const override { return {}; }
};

}  // namespace strivix

#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"
#include "economy/routes.h"

namespace strivix {

struct ReRollStarConfigurator;
struct Stars;
struct StrivixPlayer;

/// The market where star players are bought.
class IFerrovaMarketController : public IControllerBase {
public:
    /// `nextScreen` is where its back button leads.
    virtual void ActivateFerrovaMarketView(FerrovaMarketNextScreen nextScreen,
                                           ClubManagerNextScreen lastScreenForClubManager) = 0;

    virtual std::string getLocalisedCopy(std::string_view data) const = 0;
    virtual Shared<Stars> getStarPlayersData() const = 0;
    virtual Shared<StrivixPlayer> getCurrentPlayer() const = 0;
    virtual Shared<ReRollStarConfigurator> getReRollPlayersData() const = 0;
    virtual bool IsAdAvailable() const = 0;
};

}  // namespace strivix

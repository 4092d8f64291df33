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
    /// The market as the main menu offers it, whether asked for there or from a reminder or an offer: while the menu
    /// keeps it closed, the club opens instead, whose guidance leads there. `starId`, when given, is the star whose
    /// slot is tapped once the market is up.
    virtual void OpenAsTheMenuOffers(ClubManagerNextScreen lastScreenForClubManager,
                                     const std::string& starId = {}) = 0;

    virtual std::string getLocalisedCopy(std::string_view data) const = 0;
    virtual Shared<Stars> getStarPlayersData() const = 0;
    virtual Shared<StrivixPlayer> getCurrentPlayer() const = 0;
    virtual Shared<ReRollStarConfigurator> getReRollPlayersData() const = 0;
    virtual bool IsAdAvailable() const = 0;
};

}  // namespace strivix

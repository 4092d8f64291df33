#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"
#include "economy/routes.h"

namespace strivix {

class AddressableController;
struct Stars;
struct StrivixPlayer;

/// The player's club of star players, and their contracts.
class IClubManagerController : public IControllerBase {
public:
    // What is selected on the club screen: 0 nothing, -1 an empty slot, otherwise a star's id.
    virtual int SelectedStarSlotID() const = 0;
    virtual int SelectedStarItemID() const = 0;

    virtual void ActivateClubManagerView(ClubManagerNextScreen nextScreen) = 0;
    /// Counts a match against the contract of each selected star.
    virtual void UpdateConsumptionCountForSelectedStars() = 0;

    virtual Shared<StrivixPlayer> getCurrentPlayer() const = 0;
    virtual Shared<Stars> getStarPlayersData() const = 0;
    virtual std::string getLocalisedCopy(std::string_view key) const = 0;
    virtual Ref<AddressableController> getAddressableController() const = 0;
};

}  // namespace strivix

#pragma once

#include "economy/club/i_club_manager_controller.h"

namespace strivix {

class ClubManagerController final : public Tracked, public IClubManagerController {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager) override {}
    int SelectedStarSlotID() const override { return {}; }
    int SelectedStarItemID() const override { return {}; }
    void ActivateClubManagerView(ClubManagerNextScreen nextScreen) override {}
    void UpdateConsumptionCountForSelectedStars() override {}
    Shared<StrivixPlayer> getCurrentPlayer() const override { return {}; }
    Shared<Stars> getStarPlayersData() const override { return {}; }
    std::string getLocalisedCopy(std::string_view key) const override { return {}; }
    Ref<AddressableController> getAddressableController() const override { return {}; }
};

}  // namespace strivix

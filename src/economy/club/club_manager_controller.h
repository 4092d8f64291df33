/*
 * Declares the club controller, whose public methods implement an interface, so that callers need
 * not know the view, which is just forward-declared here.
 */
#pragma once

#include "app/i_scene_controller.h"
#include "economy/club/i_club_manager_controller.h"

namespace strivix {

class ClubManagerView;

class ClubManagerController final : public Tracked, public IClubManagerController {
public:
    void Initialize(IControllerManager* controllerManager) override;

    int SelectedStarSlotID() const override;
    int SelectedStarItemID() const override;
    void ActivateClubManagerView(ClubManagerNextScreen nextScreen) override;
    void UpdateConsumptionCountForSelectedStars() override;

    Shared<StrivixPlayer> getCurrentPlayer() const override;
    Shared<Stars> getStarPlayersData() const override;
    std::string getLocalisedCopy(std::string_view key) const override;
    Ref<AddressableController> getAddressableController() const override;

private:
    void ClubManagerController_OnSceneLoaded(const std::string& arguments, const SceneObjects& objects);

    // Not owned. It is null until Initialize sets it, has to outlive this controller, and is the
    // way to the save and the catalogue.
    IControllerManager* controllerManager = nullptr;
    Ref<ClubManagerView> clubManagerView;  ///< Empty outside the menu scene.
};

}  // namespace strivix

#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

struct Mission;

/// The notices that slide in at the top of the screen, and the news that is waiting for one.
class ITopPopupController : public IControllerBase {
public:
    // In the menus, a notice of contracts holds back those of missions. Each empties its list once it has gone.
    virtual void ShowSingleContractTerminationPopUp(Action onPopupButtonClicked) = 0;
    virtual void ShowMultipleContractTerminationPopUp(Action onPopupButtonClicked) = 0;
    virtual void ShowSingleMissionCompletedPopUp(Action onPopupButtonClicked) = 0;
    virtual void ShowMultipleMissionCompletedPopUp(Action onPopupButtonClicked) = 0;
    /// Leaves the mission listed, for the main menu to announce again.
    virtual void ShowInGameMissionCompletedPopUp() = 0;
    /// Its news stays listed.
    virtual void HideCurrentPopUp() = 0;
    /// While it is set, the menus' notices are refused.
    virtual void SetPopupNotShow(bool notShow) = 0;

    // The stars whose contracts have ended. Adding replaces the list, here and below.
    virtual void AddRemovedStars(std::vector<int> starIds) = 0;
    virtual void ClearRemovedStars() = 0;
    virtual const std::vector<int>& GetRemovedStars() const = 0;

    virtual void AddCompletedMissions(std::vector<Shared<Mission>> missions) = 0;
    virtual void AddOneCompletedMission(Shared<Mission> mission) = 0;
    virtual void ClearCompletedMissions() = 0;
    virtual const std::vector<Shared<Mission>>& GetCompletedMissions() const = 0;
};

}  // namespace strivix

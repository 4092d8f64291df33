/*
 * Keeps what the banners need between requests: their templates, the stars and missions they speak
 * of, and the flags that let them open. A caller stores the list first and then asks for the
 * banner, which reads the list while it opens. The lists are emptied when a menu banner has run
 * its course, or by the caller.
 */
#pragma once

#include "liveops/popups/i_top_popup_controller.h"

namespace strivix {

class TopPopupBase;

class TopPopupController final : public Component, public ITopPopupController {
public:
    // Has to come before the first banner, which calls through this pointer as soon as it gets its
    // data.
    void Initialize(IControllerManager* controllerManager) override { this->controllerManager = controllerManager; }

    void ShowSingleContractTerminationPopUp(Action onPopupButtonClicked) override;
    void ShowMultipleContractTerminationPopUp(Action onPopupButtonClicked) override;
    void ShowSingleMissionCompletedPopUp(Action onPopupButtonClicked) override;
    void ShowMultipleMissionCompletedPopUp(Action onPopupButtonClicked) override;
    void ShowInGameMissionCompletedPopUp() override;
    void HideCurrentPopUp() override;
    // Affects later requests for menu banners; one that is already up stays.
    void SetPopupNotShow(bool notShow) override { popupNotShow = notShow; }

    // Replaces the list instead of adding to it: {4, 7} followed by {9} leaves {9}.
    void AddRemovedStars(std::vector<int> starIds) override { removedStars = std::move(starIds); }
    void ClearRemovedStars() override { removedStars.clear(); }
    // Refers to the live list, so copy whatever must outlast the next change to it.
    const std::vector<int>& GetRemovedStars() const override { return removedStars; }

    void AddCompletedMissions(std::vector<Shared<Mission>> missions) override {
        completedMissions = std::move(missions);
    }
    // Also replaces the list, which then holds this mission alone.
    void AddOneCompletedMission(Shared<Mission> mission) override { completedMissions = {std::move(mission)}; }
    void ClearCompletedMissions() override { completedMissions.clear(); }
    const std::vector<Shared<Mission>>& GetCompletedMissions() const override { return completedMissions; }

    void Describe(Description& description) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// The result has the screen from the final whistle: a completion then waits for the menu's banner.
    void OnMatchEnded(bool won);
    void OnKickOff() { matchEnded = false; }

    void ShowContractPopUp(const Template& source, Action onPopupButtonClicked);
    void ShowMissionPopUp(const Template& source, Action onPopupButtonClicked);
    // `onGone` runs after the banner is destroyed, and not at all if HideCurrentPopUp ends it.
    void Open(const Template& source, Action onPopupButtonClicked, Action onGone);

    IControllerManager* controllerManager = nullptr;
    Template singleContractTerminationPopupTemplate;
    Template multipleContractTerminationPopupTemplate;
    Template singleMissionCompletedPopupTemplate;
    Template multipleMissionCompletedPopupTemplate;
    Template inGameMissionCompletedPopupTemplate;

    std::vector<int> removedStars;
    std::vector<Shared<Mission>> completedMissions;
    bool contractBeingShown = false;  ///< Stays set when that popup is interrupted, until it has been seen whole.
    bool popupBeingShown = false;     ///< Of a mission.
    bool popupNotShow = false;
    bool matchEnded = false;
    // The banner opened last, which need not be the only one on screen.
    Ref<TopPopupBase> currentPopup;
};

}  // namespace strivix

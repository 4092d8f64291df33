#include "economy/club/club_manager_narrative.h"

#include "app/main_application.h"
#include "economy/club/cards/star_slot.h"
#include "engine/scene/description.h"

namespace strivix {

using enum ClubManagerFTUE;

ENGINE_COMPONENT(ClubManagerNarrative);

void ClubManagerNarrative::Describe(Description& description) {
    NarrativeBase::Describe(description);
    ENGINE_FIELDS(description, _starSlots);
}

void ClubManagerNarrative::OnEnable() {
    if (SaveOf(*MainApplication::Hub()).isTeamManagementftue) return Self()->Destroy();
    OnShowFTUEStep.Add(this, &ClubManagerNarrative::ShowFTUE);
    OnHideFTUEStep.Add(this, &ClubManagerNarrative::StopCurrentFTUE);
    Begin({this, &ClubManagerNarrative::ShowFirstStep});
}

void ClubManagerNarrative::OnDisable() {
    ReportedNarrative::OnDisable();
    OnShowFTUEStep.RemoveAll(this);
    OnHideFTUEStep.RemoveAll(this);
}

void ClubManagerNarrative::OnUpdate() {
    const auto tapped = static_cast<ClubManagerFTUE>(TappedStep());
    if (tapped == CM_001) {
        _starSlots.front()->SetSelectedActive(true);
        ShowFTUE(CM_010);
    }
    if (tapped == CM_004) ShowFTUE(CM_014);
    if (tapped == CM_014) ShowFTUE(CM_011);
}

void ClubManagerNarrative::ShowFirstStep() {
    const bool isBackFromMarket = SaveOf(*MainApplication::Hub()).teamManagementftueIndex != 0;
    _starSlots.front()->SetSelectedActive(false);
    _starSlots.back()->SetSelectedActive(isBackFromMarket);
    ShowFTUE(isBackFromMarket ? CM_012 : CM_001);
}

void ClubManagerNarrative::ShowFTUE(ClubManagerFTUE fTUEID) {
    // With nobody on the bench there is no card to tap: the market is where the player finds a star.
    const bool pointsAtBench = fTUEID == CM_005 || fTUEID == CM_013;
    if (pointsAtBench && SaveOf(*MainApplication::Hub()).inventoryStars.empty()) fTUEID = CM_011;
    if (fTUEID != END) return Advance(FindStep(fTUEID));
    SaveOf(*MainApplication::Hub()).isTeamManagementftue = true;
    Complete();
}

}  // namespace strivix

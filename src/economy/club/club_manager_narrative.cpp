#include "economy/club/club_manager_narrative.h"

#include "app/main_application.h"
#include "economy/club/cards/sell_star_popup.h"
#include "economy/club/cards/star_slot.h"
#include "engine/scene/description.h"

namespace strivix {

using enum ClubManagerFTUE;

namespace {

/// The steps that wait for a touch on a bench card.
bool PointsAtBench(int step) {
    return step == static_cast<int>(CM_005) || step == static_cast<int>(CM_013);
}

bool IsBenchEmpty() {
    return SaveOf(*MainApplication::Hub()).inventoryStars.empty();
}

}  // namespace

ENGINE_COMPONENT(ClubManagerNarrative);

void ClubManagerNarrative::Describe(Description& description) {
    NarrativeBase::Describe(description);
    ENGINE_FIELDS(description, _starSlots);
}

void ClubManagerNarrative::OnEnable() {
    if (SaveOf(*MainApplication::Hub()).isTeamManagementftue) return Self()->Destroy();
    OnShowFTUEStep.Add(this, &ClubManagerNarrative::ShowFTUE);
    OnHideFTUEStep.Add(this, &ClubManagerNarrative::StopCurrentFTUE);
    SellStarPopup::OnOpened.Add(this, &ClubManagerNarrative::OnSaleOpened);
    SellStarPopup::OnClosed.Add(this, &ClubManagerNarrative::OnSaleClosed);
    Begin({this, &ClubManagerNarrative::ShowFirstStep});
}

void ClubManagerNarrative::OnDisable() {
    ReportedNarrative::OnDisable();
    OnShowFTUEStep.RemoveAll(this);
    OnHideFTUEStep.RemoveAll(this);
    SellStarPopup::OnOpened.RemoveAll(this);
    SellStarPopup::OnClosed.RemoveAll(this);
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

/// A bench step has no card left to tap once the last star has been sold or released: the market is where the player
/// finds one.
void ClubManagerNarrative::StepOutOfReach() {
    if (IsOnBenchStep()) return ShowFTUE(CM_011);
    ReportedNarrative::StepOutOfReach();
}

bool ClubManagerNarrative::IsOnBenchStep() const {
    return currentFtue && PointsAtBench(StepNumber(*currentFtue));
}

/// The box would open under the backdrop, out of reach.
void ClubManagerNarrative::OnSaleOpened() {
    if (IsOnBenchStep()) StepAside();
}

/// A sale ends the bench step, which is then reported once; a box closed without one leaves the step to be done.
void ClubManagerNarrative::OnSaleClosed() {
    if (!IsOnBenchStep() || currentFtue->IsLive()) return;
    if (IsBenchEmpty()) return ShowFTUE(CM_011);
    Resume();
}

void ClubManagerNarrative::ShowFirstStep() {
    const bool isBackFromMarket = SaveOf(*MainApplication::Hub()).teamManagementftueIndex != 0;
    _starSlots.front()->SetSelectedActive(false);
    _starSlots.back()->SetSelectedActive(isBackFromMarket);
    ShowFTUE(isBackFromMarket ? CM_012 : CM_001);
}

void ClubManagerNarrative::ShowFTUE(ClubManagerFTUE fTUEID) {
    // With nobody on the bench there is no card to tap: the market is where the player finds a star.
    if (PointsAtBench(static_cast<int>(fTUEID)) && IsBenchEmpty()) fTUEID = CM_011;
    if (fTUEID != END) return Advance(FindStep(fTUEID));
    SaveOf(*MainApplication::Hub()).isTeamManagementftue = true;
    Complete();
}

}  // namespace strivix

#include "economy/club/club_manager_narrative.h"

#include <array>
#include <optional>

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

/// What a step needs of the club to be done when it begins; what is left out, it does not mind.
struct Need {
    ClubManagerFTUE step;
    std::optional<bool> full;
    std::optional<bool> firstSlotEmpty;
    std::optional<bool> starOnBench;
};

// The welcome and the first place begin the first visit, the other place the second: the club, not the visit that
// the save counts, tells them apart, since the market's guidance may have been met first. A step left out, as those
// about a star just lined up, a star's terms or the info card, needs nothing.
constexpr std::array kNeeds{
    Need{CM_001, false, true, {}},    Need{CM_010, false, true, true},  Need{CM_005, false, true, true},
    Need{CM_012, false, false, true}, Need{CM_013, false, false, true}, Need{CM_011, false, {}, false},
    Need{CM_009, true, {}, {}},
};

bool Holds(const Need& need, const ClubManagerNarrative::Club& club) {
    const auto meets = [](std::optional<bool> wanted, bool is) { return !wanted || *wanted == is; };
    return meets(need.full, club.full) && meets(need.firstSlotEmpty, club.firstSlotEmpty) &&
           meets(need.starOnBench, club.starOnBench);
}

/// The step that the club calls for: a bench step stays one while there is a card to tap and a place to take it.
ClubManagerFTUE StepTheClubCallsFor(const ClubManagerNarrative::Club& club, bool onBench) {
    if (club.full) return CM_009;
    if (!club.starOnBench) return CM_011;
    if (onBench) return club.firstSlotEmpty ? CM_005 : CM_013;
    return club.firstSlotEmpty ? CM_010 : CM_012;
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
    if (tapped == CM_001) ShowFTUE(CM_010);
    if (tapped == CM_004) ShowFTUE(CM_014);
    if (tapped == CM_014) ShowFTUE(CM_011);
}

/// A bench step has no card left to tap once the last star has been sold or released: the market is where the player
/// finds one. Any other step that cannot be done gives the club back.
void ClubManagerNarrative::StepOutOfReach() {
    if (IsOnBenchStep() && IsBenchEmpty()) return ShowFTUE(CM_011);
    ReportedNarrative::StepOutOfReach();
}

bool ClubManagerNarrative::IsOnBenchStep() const {
    return currentFtue && PointsAtBench(StepNumber(*currentFtue));
}

/// The box would open under the backdrop, out of reach.
void ClubManagerNarrative::OnSaleOpened() {
    if (IsOnBenchStep()) StepAside();
}

/// A sale ends the bench step, which is then reported once; a box closed without one leaves the step to be done, if the
/// club still calls for it.
void ClubManagerNarrative::OnSaleClosed() {
    if (!IsOnBenchStep() || currentFtue->IsLive()) return;
    const auto step = static_cast<ClubManagerFTUE>(StepNumber(*currentFtue));
    if (StepFor(step) != step) return ShowFTUE(step);
    Resume();
}

/// Each visit starts from the club as it stands: the first visit's welcome while the team is empty, and otherwise the
/// step that the club calls for.
void ClubManagerNarrative::ShowFirstStep() {
    ShowFTUE(CM_001);
}

ClubManagerNarrative::Club ClubManagerNarrative::ClubNow() const {
    const StrivixPlayerData& save = SaveOf(*MainApplication::Hub());
    return {.full = save.selectedStars.size() >= _starSlots.size(),
            .firstSlotEmpty = _starSlots.front()->StarID() == kNoStar,
            .starOnBench = !save.inventoryStars.empty()};
}

ClubManagerFTUE ClubManagerNarrative::StepFor(ClubManagerFTUE wanted) const {
    const Club club = ClubNow();
    const auto need = std::ranges::find(kNeeds, wanted, &Need::step);
    if (need == kNeeds.end() || Holds(*need, club)) return wanted;
    return StepTheClubCallsFor(club, PointsAtBench(static_cast<int>(wanted)));
}

void ClubManagerNarrative::ShowFTUE(ClubManagerFTUE fTUEID) {
    if (fTUEID != END) fTUEID = StepFor(fTUEID);
    if (fTUEID != END) {
        // The place that a step points at wears the guidance's mark.
        _starSlots.front()->SetSelectedActive(fTUEID == CM_010);
        _starSlots.back()->SetSelectedActive(fTUEID == CM_012);
        return Advance(FindStep(fTUEID));
    }
    SaveOf(*MainApplication::Hub()).isTeamManagementftue = true;
    Complete();
}

}  // namespace strivix

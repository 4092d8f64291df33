#include "economy/market/ferrova_market_narrative.h"

#include "app/main_application.h"
#include "economy/club/star_helpers.h"
#include "economy/market/player_slot.h"
#include "engine/scene/description.h"

namespace strivix {

using enum FerrovaMarketFTUE;

ENGINE_COMPONENT(FerrovaMarketNarrative);

void FerrovaMarketNarrative::CheckFTUEStatus(Ref<PlayerSlot> firstSlot) {
    const StrivixPlayerData& save = SaveOf(*MainApplication::Hub());
    if (save.isFerrovaMarketftue) return Self()->Destroy();
    this->firstSlot = firstSlot;
    // It runs for a club that is short of a star, and a player who could afford the first slot's, even where that star
    // has been signed already: the step that points at it then gives the market back, and a star signed later still
    // ends the guidance. A club that holds a star for each place has nothing to ask of it, and is not guided.
    const int price = firstSlot->PlayerData() ? firstSlot->PlayerData()->purchaseValue : 0;
    Self()->SetActive(save.totalCoins >= price && IsShortOfStars(*MainApplication::Hub()));
}

void FerrovaMarketNarrative::OnEnable() {
    if (SaveOf(*MainApplication::Hub()).isFerrovaMarketftue) return;
    // A step left from an earlier visit, as one dropped when its star had gone, is over: this visit starts again from
    // the welcome. Kept, it would stand for a step shown, and the backdrop would take every touch with none to end it.
    // Nothing of this visit has been shown yet: an offer bought on the way in comes after.
    if (currentFtue) {
        NarrativeBase::StopCurrentFTUE();
        currentFtue = nullptr;
    }
    OnShowFTUEStep.Add(this, &FerrovaMarketNarrative::ShowFTUE);
    OnHideFTUEStep.Add(this, &FerrovaMarketNarrative::StopCurrentFTUE);
    Begin({this, &FerrovaMarketNarrative::StartFTUE});
}

void FerrovaMarketNarrative::OnDisable() {
    ReportedNarrative::OnDisable();
    OnShowFTUEStep.RemoveAll(this);
    OnHideFTUEStep.RemoveAll(this);
}

void FerrovaMarketNarrative::OnUpdate() {
    if (static_cast<FerrovaMarketFTUE>(TappedStep()) == FM_FTUE_001) ShowFTUE(FM_FTUE_002);
}

void FerrovaMarketNarrative::StartFTUE() {
    SaveOf(*MainApplication::Hub()).teamManagementftueIndex = 1;
    if (!currentFtue) ShowFTUE(FM_FTUE_001);  // An offer may have been bought on the way in.
}

/// The signing step needs the first slot's star still to sign; without it the guidance gives the market back at once,
/// and a star signed later still ends it.
bool FerrovaMarketNarrative::CanSignTheFirstStar() const {
    const Shared<StarPlayerData> star = firstSlot ? firstSlot->PlayerData() : nullptr;
    return star && !HoldsStar(SaveOf(*MainApplication::Hub()), star->id);
}

void FerrovaMarketNarrative::ShowFTUE(FerrovaMarketFTUE fTUEID) {
    if (fTUEID == FM_FTUE_002 && !CanSignTheFirstStar()) return StopCurrentFTUE();
    if (fTUEID != END) return Advance(FindStep(fTUEID));
    SaveOf(*MainApplication::Hub()).isFerrovaMarketftue = true;
    Complete();
}

}  // namespace strivix

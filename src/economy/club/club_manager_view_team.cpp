#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/ui/alert_view.h"
#include "app/utilities/list_helpers.h"
#include "app/utilities/x_debug.h"
#include "economy/club/cards/player_details.h"
#include "economy/club/cards/sell_star_popup.h"
#include "economy/club/cards/star_item.h"
#include "economy/club/cards/star_slot.h"
#include "economy/club/club_manager_narrative.h"
#include "economy/club/club_manager_view.h"
#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr int kCoinsPerWithdrawnStar = 100;
constexpr size_t kFullBench = 9;
constexpr int kFirstSlotUniqueID = 1;

}  // namespace

// ---- At each opening

void ClubManagerView::CheckIfThereAreRemovedPlayers() {
    const auto isWithdrawn = [this](int starId) { return !starPlayersData->Find(starId); };
    const size_t withdrawn =
        std::erase_if(Save().selectedStars, isWithdrawn) + std::erase_if(Save().inventoryStars, isWithdrawn);
    if (withdrawn == 0) return;

    const int award = static_cast<int>(withdrawn) * kCoinsPerWithdrawnStar;
    const Ref<IPlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider();
    provider->AddCoins(award, "Removed player new season");
    AlertView::ShowPopupWithOneOption(Translate("removed_players_popup_title"),
                                      Translate("removed_players_popup_description", award),
                                      {this, [provider] { provider->SetPlayerData({}, {}, /*forcedSave=*/true); }});
}

/// A full line-up shows each star in its own slot, unless the stored location of that slot is -1; a shorter one fills
/// the slots from the first, wherever its stars stood before.
void ClubManagerView::SetUpSlots() {
    StrivixPlayerData& save = Save();
    const Picture vacant = RemoteImage(*controllerManager, emptyStarSlotImageKey);
    const Picture vacantGlow = RemoteImage(*controllerManager, emptyStarSlotGlowImageKey);
    if (!vacant || !vacantGlow) XDebug::LogError("Empty Slot Sprite not found", Mask::Game);

    std::vector<int>& locations = save.starSlotLocation;
    locations.resize(starSlots.size(), kNoStar);  // A slot without a stored location is an empty one.
    const bool isFull = save.selectedStars.size() == starSlots.size();
    for (int index = 0; index < std::ssize(starSlots); ++index) {
        const bool shown = index < std::ssize(save.selectedStars) && (!isFull || locations[index] != kNoStar);
        locations[index] = shown ? index : kNoStar;
        if (shown) {
            starSlots[index]->Init(controllerManager, *starPlayersData->Find(save.selectedStars[index]));
        } else {
            starSlots[index]->InitEmpty(controllerManager, vacant, vacantGlow);
        }
    }
}

void ClubManagerView::BuildBench() {
    DestroyCards();
    for (const int starId : Save().inventoryStars) {
        const auto card = Instantiate<StarItem>(starItemTemplate, starItemPanel);
        card->Self()->SetName("Star" + ToText(starId));
        card->Self()->SetAsFirstSibling();  // The newest comes first.
        card->Init(controllerManager, *starPlayersData->Find(starId));
        starItems.push_back(card);
    }
}

void ClubManagerView::DestroyCards() {
    for (const Ref<StarItem>& card : std::exchange(starItems, {})) card->Self()->Destroy();
}

// ---- Lining up

/// The guidance's step comes once a star is lined up, since it reads the club as it then stands; a request that lines
/// nobody up leaves the step as it is.
void ClubManagerView::OnExchangeSelected(int /*starId*/) {
    if (!OnExchangeItem()) return;
    const bool isFirstSlot = selectedSlotUniqueID == kFirstSlotUniqueID;
    ClubManagerNarrative::OnShowFTUEStep.Raise(isFirstSlot ? ClubManagerFTUE::CM_004 : ClubManagerFTUE::CM_009);
}

bool ClubManagerView::OnExchangeItem() {
    if (selectedStarSlotID == kNothingChosen || !Contains(Save().inventoryStars, selectedStarItemID)) return false;
    const Shared<StarPlayerData> incoming = starPlayersData->Find(selectedStarItemID);
    Shared<StarPlayerData> outgoing;
    for (int index = 0; index < std::ssize(starSlots); ++index) {
        if (starSlots[index]->UniqueID() == selectedSlotUniqueID)
            outgoing = starPlayersData->Find(LineUp(*incoming, index));
    }
    TakeOffBench(incoming->id, outgoing);
    SaveTeam();

    selectedPlayerDetails->Show(*controllerManager, *incoming);
    selectedStarSlotID = incoming->id;
    selectedStarItemID = kNoStar;
    controllerManager->getAnalyticsDataController()->LogEvent(
        "StarChange", {{"fvstar_id_prev", ToText(selectedStarItemID)}, {"fvstar_id_next", ToText(selectedStarSlotID)}});
    return true;
}

/// The line-up is in the order in which the slots were filled, which need not be the slots' own. Returns the star
/// that left the line-up, or kNoStar.
int ClubManagerView::LineUp(const StarPlayerData& star, int slotIndex) {
    const Ref<StarSlot> slot = starSlots[slotIndex];
    // A full line-up whose stored location left a slot empty keeps a star out of sight; it gives way, to the bench.
    const int outgoing = slot->StarID() != kNoStar ? slot->StarID() : UnseenStar();
    if (outgoing == kNoStar) {
        Save().selectedStars.push_back(star.id);
    } else {
        GeneralUtilities::Replace(Save().selectedStars, outgoing, star.id);
    }
    Save().starSlotLocation[slotIndex] = slotIndex;
    slot->Init(controllerManager, star);
    slot->SetIsSelected(true);
    return outgoing;
}

int ClubManagerView::UnseenStar() const {
    for (const int starId : Save().selectedStars) {
        if (std::ranges::none_of(starSlots, [starId](const Ref<StarSlot>& slot) { return slot->StarID() == starId; }))
            return starId;
    }
    return kNoStar;
}

/// The star that gave way takes the incoming one's place on the bench, in the guidance and out of it: a star that the
/// player holds leaves only by a sale, a release or the end of its contract.
void ClubManagerView::TakeOffBench(int starId, Shared<StarPlayerData> replacement) {
    if (replacement) {
        GeneralUtilities::Replace(Save().inventoryStars, starId, replacement->id);
        const Ref<StarItem> card = FindCard(starId);
        card->Self()->SetName("Star" + ToText(replacement->id));
        card->Init(controllerManager, *replacement);
    } else {
        RemoveFromBench(starId);
    }
}

void ClubManagerView::RemoveFromBench(int starId) {
    std::erase(Save().inventoryStars, starId);
    while (const Ref<StarItem> card = FindCard(starId)) {
        RemoveFirst(starItems, card);
        card->Self()->Destroy();
    }
    if (selectedStarItemID == starId) selectedStarItemID = kNoStar;
}

// ---- Selling and releasing

void ClubManagerView::OnSellStar(int starID) {
    const Shared<StarPlayerData> star = starPlayersData->Find(starID);
    if (!star) return LogError("Star is not found!");
    sellStarPopup->Init(controllerManager, star);
}

void ClubManagerView::OnStarItemDeleted(int ID) {
    const auto cardIds = [this] {
        std::vector<int> ids;
        for (const Ref<StarItem>& card : starItems) ids.push_back(card->StarID());
        return ToJsonText(ids);
    };
    XDebug::Log(fmt::format("Searched star ID: {0}", ID), Mask::QA);
    XDebug::Log("starItems elements PREdelete " + cardIds(), Mask::QA);
    XDebug::Log("inventoryStars elements PREdelete " + ToJsonText(Save().inventoryStars), Mask::QA);
    RemoveFromBench(ID);
    XDebug::Log("starItems elements POSTdelete " + cardIds(), Mask::QA);
    XDebug::Log("inventoryStars elements POSTdelete " + ToJsonText(Save().inventoryStars), Mask::QA);
    Save().RemoveStarFromConsumptionList(ID);
    SaveTeam();
}

void ClubManagerView::SaveTeam() {
    addPlayerBtn->Self()->SetActive(Save().inventoryStars.size() < kFullBench);
    if (emptyBench) emptyBench->SetActive(Save().inventoryStars.empty());
    controllerManager->getPlayfabDataProvider()->SetPlayerData();
}

}  // namespace strivix

/*
 * Keeps track of which slot and which bench card the player has chosen, and shows the matching
 * details. Choosing the avatar clears both, while a slot and a card can be chosen together, as an
 * exchange needs the two. For the slot, kNothingChosen means that none is chosen, whereas kNoStar
 * is an empty slot, which can still take a star.
 */
#include "economy/club/cards/player_details.h"
#include "economy/club/cards/star_item.h"
#include "economy/club/cards/star_slot.h"
#include "economy/club/club_manager_narrative.h"
#include "economy/club/club_manager_view.h"
#include "economy/club/highlight_effect.h"
#include "engine/ui/image.h"

namespace strivix {

void ClubManagerView::OnAvatarImgClicked() {
    if (starInfoPanel->IsActive()) return;
    MarkAvatar(true);
    selectedPlayerDetails->ShowAvatar(*controllerManager);
    DeselectSlots();
    DeselectBench();
    // Has to follow DeselectBench, which leaves the card choice at kNoStar.
    selectedStarSlotID = selectedStarItemID = kNothingChosen;
}

/// The slot marks itself afterwards.
void ClubManagerView::OnStarSlotSelected(int starId) {
    MarkAvatar(false);
    DeselectSlots();
    if (std::exchange(selectedStarSlotID, starId) == starId) return;

    if (const Shared<StarPlayerData> star = starPlayersData->Find(starId)) {
        selectedPlayerDetails->Show(*controllerManager, *star);
        OfferExchange();
    } else if (Save().isTeamManagementftue && Save().inventoryStars.empty()) {
        BuyStarsBtnClicked();
    }
}

void ClubManagerView::OnStarItemSelected(int starId) {
    selectedStarItemID = starId;
    // During the guidance the button shows even with no slot chosen; OnExchangeItem still refuses
    // until there is one.
    if (selectedStarSlotID != kNothingChosen || !Save().isTeamManagementftue) OfferExchange();
}

void ClubManagerView::OnInfoPlayerSelected(int starId) {
    const Shared<StarPlayerData> star = starPlayersData->Find(starId);
    starInfoPanel->SetActive(true);
    starPlayerDetails->Show(*controllerManager, *star);
    starFullImage->SetPicture(RemoteImage(*controllerManager, star->playerFullImageKey));
}

void ClubManagerView::OnCloseInfoPnl() {
    // The narrative swaps CM_009 for another step while the team is not full: with one star lined
    // up in the first slot and another on the bench, it shows CM_012.
    ClubManagerNarrative::OnShowFTUEStep.Raise(ClubManagerFTUE::CM_009);
    starInfoPanel->SetActive(false);
    DeselectBench();
}

void ClubManagerView::MarkAvatar(bool selected) {
    avatarImg->SetOverridePicture(selected ? RemoteImage(*controllerManager, "TM_Profile_Normal_Glow") : Picture());
    highlightEffect->SetHighlighted(selected);
}

void ClubManagerView::DeselectSlots() {
    for (const Ref<StarSlot>& slot : starSlots) slot->SetIsSelected(false);
}

void ClubManagerView::DeselectBench() {
    for (const Ref<StarItem>& card : starItems) card->ResetCanvas();
    selectedStarItemID = kNoStar;
}

void ClubManagerView::OfferExchange() {
    if (const Ref<StarItem> card = FindCard(selectedStarItemID)) card->ShowExchangeButton();
}

// Returns null when no card has the id; OfferExchange then does nothing, and RemoveFromBench ends
// its loop.
Ref<StarItem> ClubManagerView::FindCard(int starId) const {
    const auto card = std::ranges::find(starItems, starId, [](const Ref<StarItem>& each) { return each->StarID(); });
    return card == starItems.end() ? nullptr : *card;
}

}  // namespace strivix

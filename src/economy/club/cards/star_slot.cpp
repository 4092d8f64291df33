/*
 * Holds a team place that is either filled by a star or empty. Init and InitEmpty set the content
 * and share Reset, which stores the backgrounds, clears the selection and wires the tap. A tap
 * reports the slot and its star through static events, marks the slot selected and may offer the
 * chosen bench star for the place.
 */
#include "economy/club/cards/star_slot.h"

#include "app/i_controller_manager.h"
#include "app/ui/ui_helper.h"
#include "economy/club/club_manager_narrative.h"
#include "economy/club/i_club_manager_controller.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace strivix {

ENGINE_COMPONENT(StarSlot);

void StarSlot::Describe(Description& description) {
    ENGINE_FIELDS(description, starImage, starBGImage, starName, starBtn, slotUniqueID, _selected, frame);
}

void StarSlot::Init(IControllerManager* controllerManager, const StarPlayerData& star) {
    const IControllerManager& hub = *controllerManager;
    starID = star.id;
    UIHelper::ShowOrHide(starImage, RemoteImage(hub, star.playerProfileImageKey));
    starName->SetText(star.playerName);
    Reset(controllerManager, RemoteImage(hub, star.playerBGImageKey), RemoteImage(hub, star.playerBGHighlightImageKey));
}

void StarSlot::InitEmpty(IControllerManager* controllerManager, Picture bgSprite, Picture bgHighlightSprite) {
    starID = kNoStar;
    starImage->Self()->SetActive(false);
    starName->SetText(Translate("locker_room_add_player"));
    Reset(controllerManager, std::move(bgSprite), std::move(bgHighlightSprite));
}

void StarSlot::Reset(IControllerManager* controllerManager, Picture bgSprite, Picture bgHighlightSprite) {
    _controllerManager = controllerManager;
    normalSprite = std::move(bgSprite);
    // An empty highlight keeps the one already stored, whereas the normal background is replaced
    // even by an empty picture.
    if (bgHighlightSprite) highlightSprite = std::move(bgHighlightSprite);
    // Comes after both pictures are stored, as it paints the background from them.
    SetIsSelected(false);
    starBtn->SetOnClick({this, &StarSlot::OnStarSlotClick});
}

void StarSlot::SetIsSelected(bool selected) {
    starBGImage->SetPicture(selected ? highlightSprite : normalSprite);
    frame->SetActive(selected);
}

void StarSlot::OnStarSlotClick() {
    const bool isFirstVisit = SaveOf(*_controllerManager).teamManagementftueIndex == 0;
    ClubManagerNarrative::OnShowFTUEStep.Raise(isFirstVisit ? ClubManagerFTUE::CM_005 : ClubManagerFTUE::CM_013);
    SetSelectedActive(false);
    OnUniqueID.Raise(slotUniqueID);
    OnStarSlotSelected.Raise(starID);
    // Selected only after the events, so a listener that clears the slots in response does not
    // undo it.
    SetIsSelected(true);

    // Read after the events, so it takes in what their listeners changed. With bench star 7
    // chosen, an empty slot raises 7 and a filled one raises nothing more.
    const int benchStarId = _controllerManager->getClubManagerController()->SelectedStarItemID();
    // Only a star chosen on the bench comes in: none is chosen yet, or the last choice was given up (kNoStar).
    if (starID == kNoStar && benchStarId > 0) OnExchangeSelected.Raise(benchStarId);
}

}  // namespace strivix

/*
 * Shows one star as a card and turns taps into static events that carry its id. OnCreate wires the
 * toggle and three buttons, Init fills the card and leaves it switched off, and OnClick then
 * drives the selection and the exchange. The events are shared by all cards, so listeners can tell
 * the cards apart only by id.
 */
#include "economy/club/cards/star_item.h"

#include "app/i_controller_manager.h"
#include "app/ui/alert_view.h"
#include "app/ui/ui_helper.h"
#include "economy/club/cards/star_contract_view.h"
#include "economy/club/club_manager_narrative.h"
#include "economy/club/i_club_manager_controller.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace strivix {

ENGINE_COMPONENT(StarItem);

void StarItem::Describe(Description& description) {
    ENGINE_FIELDS(description, starImage, starNameText, infoBtn, exchangeBtn, sellStarBtn, infoText, sellText,
                  teamUpText, matchesLeftText, _starContractView, rarities, performance, performanceDash,
                  performanceShoot, performanceSpeed, toggle);
    // OnCreate wires no button to these two handlers; the description exposes them instead, so
    // they must stay listed here.
    ENGINE_METHOD(description, OnDeleteClicked);
    ENGINE_METHOD(description, OnAddPlayerClick);
}

void StarItem::OnCreate() {
    toggle->onValueChanged.Add(this, &StarItem::OnClick);
    infoBtn->SetOnClick({this, &StarItem::OnInfoClicked});
    exchangeBtn->SetOnClick({this, &StarItem::OnExchangeClicked});
    sellStarBtn->SetOnClick({this, &StarItem::OnSellStarClicked});
}

void StarItem::Init(IControllerManager* controllerManager, const StarPlayerData& star) {
    _controllerManager = controllerManager;
    starId = star.id;
    UIHelper::ShowOrHide(starImage, RemoteImage(*controllerManager, star.playerProfileImageKey));
    starNameText->SetText(star.playerName);
    ShowTraits(star);
    _starContractView->Init(SaveOf(*controllerManager).GetStarPlayerConsumptionCount(starId), star.consumptionCount);

    infoText->SetText(Translate("locker_room_info"));
    sellText->SetText(Translate("locker_room_sell_star_sell_text"));
    teamUpText->SetText(Translate("team_up"));
    matchesLeftText->SetText(Translate("contracts"));
    // Switching the toggle off can run OnClick, which hides an exchangeBtn left over from a former
    // star.
    ResetCanvas();
}

void StarItem::ShowTraits(const StarPlayerData& star) {
    // The object whose index equals the star's rarity is shown and the rest are hidden, which also
    // clears the mark of a former star.
    for (size_t rarity = 0; rarity < rarities.size(); ++rarity) {
        rarities[rarity]->SetActive(rarity == static_cast<size_t>(star.playerRarity));
    }
    if (star.specialPower == Perfromance::Speed) performance->SetPicture(performanceSpeed);
    if (star.specialPower == Perfromance::Dash) performance->SetPicture(performanceDash);
    if (star.specialPower == Perfromance::Shoot) performance->SetPicture(performanceShoot);
}

void StarItem::ShowExchangeButton() {
    exchangeBtn->Self()->SetActive(true);
}

void StarItem::ResetCanvas() {
    toggle->SetOn(false);
}

void StarItem::OnClick(bool isOn) {
    if (!isOn) exchangeBtn->Self()->SetActive(false);
    // The selection goes out first, so listeners have it before any exchange is asked for. If
    // SelectedStarSlotID is kNoStar, the tap itself asks for the exchange, with no press of
    // exchangeBtn.
    OnStarItemSelected.Raise(isOn ? starId : kNoStar);
    if (isOn && _controllerManager->getClubManagerController()->SelectedStarSlotID() == kNoStar) OnExchangeClicked();
}

void StarItem::OnInfoClicked() {
    ClubManagerNarrative::OnShowFTUEStep.Raise(ClubManagerFTUE::CM_008);
    OnInfoPlayerSelected.Raise(starId);
}

// The id is copied into the callback, so an answer given after the card was filled for another
// star still concerns the one asked about.
void StarItem::OnDeleteClicked() {
    // The star goes for nothing, so the question is the delete one, whose OK warns.
    AlertView::ShowDeletePopup(Translate("locker_delete_header"), Translate("locker_delete_msg"),
                               {this, [id = starId] { OnDeleteSelected.Raise(id); }});
}

}  // namespace strivix

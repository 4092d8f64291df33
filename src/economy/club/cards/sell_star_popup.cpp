/*
 * Runs one sale offer from opening to closing. Init fills the popup from a star and the save and
 * wires both buttons; a sale adds the coins, reports the star's id and then closes the same way as
 * the close button. playerData marks the offer as open, so once closing has emptied it, further
 * taps do nothing.
 */
#include "economy/club/cards/sell_star_popup.h"

#include "app/i_controller_manager.h"
#include "app/ui/ui_helper.h"
#include "app/utilities/list_helpers.h"
#include "economy/club/cards/star_contract_view.h"
#include "engine/core/format.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

ENGINE_COMPONENT(SellStarPopup);

void SellStarPopup::Describe(Description& description) {
    ENGINE_FIELDS(description, starImg, starNameText, starContractView, coinImg, coinValueText, sellBtn, closeBtn,
                  parentCanvasGroup, box);
}

void SellStarPopup::Init(IControllerManager* controllerManager, Shared<StarPlayerData> starPlayerData) {
    this->controllerManager = controllerManager;
    playerData = std::move(starPlayerData);
    const StrivixPlayerData& save = SaveOf(*controllerManager);

    starImg->SetPicture(RemoteImage(*controllerManager, playerData->playerFullImageKey));
    starNameText->SetText(playerData->playerName + " ?");
    starContractView->Init(save.GetStarPlayerConsumptionCount(playerData->id), playerData->consumptionCount);
    coinImg->SetPicture(CurrencyImage(*controllerManager, /*coins=*/true));
    coinValueText->SetText("x " + ToText(SellPrice(*playerData, save)));
    sellBtn->SetOnClick({this, &SellStarPopup::OnSellClicked});
    closeBtn->SetOnClick({this, &SellStarPopup::OnCloseBtn});
    UIHelper::PopIn(parentCanvasGroup, box);
    OnOpened.Raise();
}

void SellStarPopup::OnSellClicked() {
    const StrivixPlayerData& save = SaveOf(*controllerManager);
    // A star that is no longer in the saved inventory earns nothing, and the popup just closes.
    // The price is worked out again from the current save, before OnDeleteSelected lets listeners
    // remove the star.
    if (playerData && Contains(save.inventoryStars, playerData->id)) {
        controllerManager->getPlayfabDataProvider()->AddCoins(SellPrice(*playerData, save), "Sold Player");
        OnDeleteSelected.Raise(playerData->id);
    }
    OnCloseBtn();
}

void SellStarPopup::OnCloseBtn() {
    // Only the first call after Init gets past this, so repeated taps cannot start a second
    // closing.
    if (!std::exchange(playerData, nullptr)) return;
    UIHelper::PopOut(parentCanvasGroup, box, {this, [] { OnClosed.Raise(); }});
}

}  // namespace strivix

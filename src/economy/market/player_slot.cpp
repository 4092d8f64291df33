/*
 * Shows one star for sale with its price, discount and purchased state, or an unavailable card
 * when there is none. Init sets everything up, and the discounted cost it works out is kept for
 * the tap, so the price reported is the one displayed. A tap only raises events; payment and the
 * change to the purchased state come from outside, the latter through ProcessPurchasedState.
 */
#include "economy/market/player_slot.h"

#include "app/ui/ui_helper.h"
#include "economy/club/cards/player_details.h"
#include "economy/market/ferrova_market_narrative.h"
#include "economy/market/star_figure.h"
#include "economy/market/star_price.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace strivix {
namespace {

constexpr Vec2 kPopupItemAnchor{0.5f, 0.5f};
constexpr Vec3 kPopupItemScale{0.72f, 0.72f, 1};

}  // namespace

ENGINE_COMPONENT(PlayerSlot);

void PlayerSlot::Describe(Description& description) {
    ENGINE_FIELDS(description, playerDetails, figure, getButton, coinValueText, _coinStrikethroughValueText,
                  currencyImg, _popupPanelOfferContainer, _popupPanelOfferText, _popupPanelMoreContracts, purchasedMark,
                  unavailableCard);
}

void PlayerSlot::Init(IControllerManager* controller, Shared<StarPlayerData> starPlayerData, int index,
                      bool isPurchased, const PopupPanelItemData* popupPanelItemData) {
    playerData = std::move(starPlayerData);
    slotIndex = index;
    playerDetails->Self()->SetActive(bool(playerData));
    unavailableCard->SetActive(!playerData);
    // Set before the early return, so that an empty slot does not keep the purchased state of the
    // star it showed before.
    ProcessPurchasedState(isPurchased);
    if (!playerData) return;

    playerDetails->Show(*controller, *playerData, /*usedMatches=*/playerData->maxConsumptionCount);
    figure->Show(*controller, *playerData);
    _discountedCost = DiscountedCost(*playerData, SaveOf(*controller));
    ShowStarPrice(*controller, *playerData, _discountedCost, coinValueText, currencyImg);
    ShowDiscount();
    _popupPanelMoreContracts->SetActive(popupPanelItemData && popupPanelItemData->hasMoreContracts);
    getButton->SetOnClick({this, &PlayerSlot::OnGetBtnClicked});
}

void PlayerSlot::ShowDiscount() {
    // Tests for a value rather than for a price above 0, because a discount may bring the cost
    // down to 0.
    _popupPanelOfferContainer->SetActive(_discountedCost.has_value());
    // A discount of 20 on a price of 500 shows "-20%" with 500 struck through.
    _popupPanelOfferText->SetText(fmt::format("-{0}%", playerData->discount));
    _coinStrikethroughValueText->Self()->SetActive(_discountedCost.has_value());
    _coinStrikethroughValueText->SetText(fmt::format("<s>{0}</s>", playerData->purchaseValue));
}

void PlayerSlot::ProcessPurchasedState(bool isPurchased) {
    _isPurchased = isPurchased;
    // Stops further taps on the button only; ProcessAutoClick calls OnGetBtnClicked directly and
    // checks for held stars itself.
    getButton->SetInteractable(!isPurchased);
    figure->SetGreyed(isPurchased);
    purchasedMark->SetActive(isPurchased);
}

void PlayerSlot::OnGetBtnClicked() {
    UIHelper::PlaySound(AudioSoundKey::MenuClick);
    FerrovaMarketNarrative::OnShowFTUEStep.Raise(FerrovaMarketFTUE::FM_FTUE_002);
    // The index goes out first, so that the chosen slot is known when OnGetClicked starts the
    // purchase. The slot must have a star, whose id is read next.
    OnGetIndex.Raise(slotIndex);
    OnGetClicked.Raise(playerData->id, _discountedCost);
}

void PlayerSlot::SetAsPopupItem() {
    const Ref<Widget> card = Self()->Get<Widget>();
    card->SetAnchors(kPopupItemAnchor, kPopupItemAnchor);
    card->SetAnchoredPosition(Vec2(0));
    Self()->SetLocalScale(kPopupItemScale);
    // Init sets the button's state and handler, so it has to be called before this and not again
    // afterwards.
    getButton->Destroy();
}

}  // namespace strivix

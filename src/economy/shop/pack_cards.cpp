/*
 * Fills the store's cards for coin packs and token packs through one shared template. The coin
 * card can also sell: Init stores the discounted price, and a click checks that price against the
 * player's tokens, then takes tokens and gives coins. The token card stops at display. Init has to
 * run before a purchase, which reads the pointer, record and price stored there.
 */
#include "economy/shop/pack_cards.h"

#include <cmath>

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/ui/alert_view.h"
#include "app/ui/ui_helper.h"
#include "economy/shop/price_tag.h"
#include "economy/shop/shop_data.h"
#include "economy/shop/shortage_popups.h"
#include "engine/core/format.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

void PackCard::Describe(Description& description) {
    ENGINE_FIELDS(description, headerText, valueText, offText, bestValue, iconImage);
}

// Defined here and not in the header, so just this file can instantiate it. A pack type needs
// PackName, ImageKey, Count, Discount and BestValue, which Coin and Token both have.
template <class Pack>
void PackCard::ShowPack(IControllerManager* controllerManager, const Pack& pack) {
    Self()->SetName(pack.PackName);
    headerText->SetText(Translate(pack.PackName));
    valueText->SetText("x" + ToText(pack.Count));
    iconImage->SetPicture(controllerManager->getAddressableController()->getImageData(pack.ImageKey));
    ShowDiscountBadge(offText, pack.Discount);
    bestValue->SetActive(pack.BestValue);
    bestValue->GetInChildren<Label>(Search::All)->SetText(Translate("BestValue"));
}

ENGINE_COMPONENT(GameCoinItem);

void GameCoinItem::Describe(Description& description) {
    // The shared labels and images are private to the base, so the base has to describe them
    // itself.
    PackCard::Describe(description);
    ENGINE_FIELDS(description, costText, discountText, buyButton, gemsImage);
}

void GameCoinItem::Init(IControllerManager* controllerManager, Shared<Coin> coinData) {
    this->controllerManager = controllerManager;
    this->coinData = coinData;
    // Kept as a fraction: a cost of 50 with 25 percent off gives 50 * 0.75 = 37.5, which is also
    // the number the label gets.
    discountedCost = DiscountedPrice(coinData->Cost, coinData->Discount);

    ShowPack(controllerManager, *coinData);
    ShowFullPrice(discountText, coinData->Cost, coinData->Discount);
    gemsImage->SetPicture(controllerManager->getAddressableController()->getImageData("tokenpack0"));
    costText->SetText(ToText(discountedCost));
    buyButton->SetOnClick({this, &GameCoinItem::OnBuyClick});
}

void GameCoinItem::OnPurchaseWithGems() {
    const Ref<IPlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider();
    // The unrounded price is enough for this test. At 37.5, a balance of 37 is refused and 38
    // passes, which covers the 38 charged below.
    if (discountedCost > static_cast<float>(provider->GetTokens()))
        return ShowInsufficientTokenPopup(controllerManager, Self());

    ShowPurchaseSuccessfull();
    const std::string context = "Gems to coins " + coinData->PackName;
    // A negative amount takes tokens. The price is rounded up before the cast, as the cast alone
    // would cut 37.5 to 37.
    provider->AddTokens(-static_cast<int>(std::ceil(discountedCost)), context);
    provider->AddCoins(coinData->Count, context);
    // Comes after both balance changes, so that a save made here can include the two together.
    provider->SetPlayerData({}, {}, /*forcedSave=*/true);
    controllerManager->getAnalyticsDataController()->LogItemPurchased_Currecny(coinData->PackName, discountedCost,
                                                                               "Gems", coinData->Count);
}

void GameCoinItem::ShowPurchaseSuccessfull() const {
    AlertView::ShowPopupWithOneOption(Translate("success"), Format("{0} {1} {2}", Translate("successfully.purchased"),
                                                                   coinData->Count, Translate("coins")));
    UIHelper::PlaySound(AudioSoundKey::IAP_Sound);
}

ENGINE_COMPONENT(GameTokenItem);

// Cost is not read and no click is bound, so the card shows the discount badge but no price.
void GameTokenItem::Init(IControllerManager* controllerManager, Shared<Token> tokenData) {
    ShowPack(controllerManager, *tokenData);
}

}  // namespace strivix

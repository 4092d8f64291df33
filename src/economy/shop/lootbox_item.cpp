/*
 * Dresses a loot box card from its catalogue record: title, price, discount, pictures and the odds
 * panel. Init stores a copy of the record that the other methods read, so it has to run before
 * them, and SetAsPopupItem then strips a filled card down to an offer. Pictures go through
 * RemotePicture with keys from the record or from CurrencyIconKey. The buttons set here lead to
 * OnInfoClick, which builds the odds panel on demand, and to OnPurchaseClick, which starts the
 * sale.
 */
#include "economy/shop/lootbox_item.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/find_by.h"
#include "app/records/special_events.h"
#include "app/ui/widgets/click_audio.h"
#include "economy/shop/drop_rate.h"
#include "economy/shop/price_tag.h"
#include "economy/shop/shop_data.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr Vec2 kOfferSize{440, 600};
constexpr Vec3 kOfferScale{0.8f, 0.8f, 1};
constexpr Vec2 kMiddle{0.5f};

}  // namespace

ENGINE_COMPONENT(LootboxItem);

void LootboxItem::Describe(Description& description) {
    ENGINE_FIELDS(description, titleText, subTitleText, amountText, discountText, offText, bestValueText, bestValue,
                  offPercent, backBg, bg, icon, coin_ad, purchaseButton, infoButton, infoParent, adSprite, coinSprite,
                  tokenSprite, _timerContent, timerText, _popupPanelOfferContainer, _popupPanelOfferText);
}

void LootboxItem::Init(IControllerManager* controllerManager, const LootBox& lootBox, bool executeShopFTUE) {
    // Set before the display calls: RemotePicture needs the controller, and ShowPrice asks
    // IsFreeOpen, which reads the guidance flag.
    this->controllerManager = controllerManager;
    _executeShopFTUE = executeShopFTUE;
    lootBoxData = New<LootBox>(lootBox);
    Self()->SetName(ToText(lootBox.LootBoxType));

    const int discount = lootBox.UnlockType == LootBoxUnlockType::AD ? 0 : lootBox.Discount;
    // The copy's price is overwritten here, so from now on the full price is found only in the
    // catalogue's record, which ShowFullPrice is given. A box opened by a video counts as having
    // no discount.
    lootBoxData->CostToOpen = DiscountedPrice(lootBox.CostToOpen, discount);
    ShowDiscountBadge(offText, discount);
    ShowFullPrice(discountText, lootBox.CostToOpen, discount);
    ShowPrice();
    ShowTitle();
    HideCountdown();

    bestValue->SetActive(lootBox.BestValue);
    bestValueText->SetText(Translate("BestValue"));
    backBg->SetPicture(RemotePicture(lootBox.LootBoxBackBGImgKey));
    bg->SetPicture(RemotePicture(lootBox.LootBoxBGImgKey));
    icon->SetPicture(RemotePicture(lootBox.LootBoxImgKey));
    purchaseButton->SetOnClick({this, &LootboxItem::OnPurchaseClick});
    infoButton->SetOnClick({this, &LootboxItem::OnInfoClick});
}

void LootboxItem::SetAsPopupItem() {
    // Init must have run, as the card's copy of the box is read below. The flag also keeps
    // FollowClock from starting the sale countdown on an offer.
    _isPopupItem = true;
    const Ref<Widget> card = Self()->Get<Widget>();
    card->SetAnchors(kMiddle, kMiddle);
    card->SetSize(kOfferSize);
    // At this scale the 440 by 600 card takes up 352 by 480.
    Self()->SetLocalScale(kOfferScale);

    _popupPanelOfferContainer->SetActive(true);
    _popupPanelOfferText->SetText(Format("-{0}%", lootBoxData->Discount));
    if (const Ref<ClickAudio> sound = purchaseButton->Self()->Get<ClickAudio>()) sound->Destroy();
    purchaseButton->Destroy();
    for (const Ref<Object>& part : {infoButton->Self(), _timerContent, offPercent}) part->SetActive(false);
}

void LootboxItem::OnInfoClick() {
    if (_executeShopFTUE) return;
    // The panel is created hidden, so the first tap goes on to log and show it. Closing it isn't
    // logged.
    if (!infoGO) {
        infoGO = Instantiate<DropRate>(controllerManager->getAddressableController()->getPrefabsData("droprate"),
                                       infoParent);
        infoGO->Init(lootBoxData->lootInfo);
    }
    if (!infoGO->IsActive()) {
        controllerManager->getAnalyticsDataController()->LogInfoMenuTap("Store",
                                                                        lootBoxData->lootBoxUniqueID + "_info");
    }
    infoGO->Show(!infoGO->IsActive());
}

void LootboxItem::ShowTitle() {
    // An unreadable colour is logged and drawn black, so the title still appears.
    const std::optional<Color> color = ParseColor(lootBoxData->titleTextColorHexCode);
    if (!color) LogError("Not parsed {}", lootBoxData->titleTextColorHexCode);
    titleText->SetColor(color.value_or(kBlack));
    titleText->SetText(Translate(lootBoxData->LootBoxTitle));
    subTitleText->SetText(Translate(lootBoxData->LootBoxSubtitle));
}

void LootboxItem::ShowPrice() {
    coin_ad->SetPicture(RemotePicture(CurrencyIconKey()));
    if (lootBoxData->UnlockType == LootBoxUnlockType::AD) return amountText->SetText(Translate("watch.ad"));
    // OpenChest calls this again after clearing the guidance flag, which turns the free label into
    // the real price.
    amountText->SetText(IsFreeOpen() ? Translate("Free") : ToText(lootBoxData->CostToOpen));
}

std::string LootboxItem::CurrencyIconKey() const {
    switch (lootBoxData->UnlockType) {
        case LootBoxUnlockType::COIN: return coinSprite;
        case LootBoxUnlockType::TOKEN: return tokenSprite;
        // An event currency that the table doesn't list gives an empty key.
        case LootBoxUnlockType::DYNAMIC_CURRENCY: return EventCurrency() ? EventCurrency()->currencyImageKey : "";
        default: return adSprite;
    }
}

Shared<DynamicCurrencyData> LootboxItem::EventCurrency() const {
    const auto table = controllerManager->getPlayfabDataProvider()->getDynamicCurrecnyData();
    return FindBy(table->dynamicCurrencyData, &DynamicCurrencyData::id, lootBoxData->dynamicCurrencyId);
}

Picture LootboxItem::RemotePicture(std::string_view key) const {
    return controllerManager->getAddressableController()->getImageData(key);
}

}  // namespace strivix

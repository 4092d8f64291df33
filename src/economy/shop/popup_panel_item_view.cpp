/*
 * Shows one item of an offer as a star card or a loot box card and passes its clicks to the parent
 * view. The item's type chooses the lookup, the template and, on a click, the parent's method.
 * Initialize has to come first, as lookups and clicks use the hub, item and parent it stores.
 */
#include "economy/shop/popup_panel_item_view.h"

#include "app/i_controller_manager.h"
#include "app/records/find_by.h"
#include "app/records/stars.h"
#include "economy/market/player_slot.h"
#include "economy/shop/lootbox_item.h"
#include "economy/shop/shop_data.h"
#include "engine/core/format.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "liveops/popups/i_popup_panel_controller.h"
#include "liveops/popups/popup_panel_view.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

using PopupPanelItemType = IPopupPanelController::PopupPanelItemType;

ENGINE_COMPONENT(PopupPanelItemView);

void PopupPanelItemView::Describe(Description& description) {
    ENGINE_FIELDS(description, _button, _container, starCard, lootBoxCard);
}

void PopupPanelItemView::Initialize(IControllerManager* controllerManager, const PopupPanelItemData& item,
                                    Ref<PopupPanelView> parentView) {
    _controllerManager = controllerManager;
    // A copy, filled before any card is made, because the star card is given the address of this
    // member.
    _item = item;
    _parentView = parentView;
    _button->SetOnClick({this, &PopupPanelItemView::ClickItem});

    const auto type = static_cast<PopupPanelItemType>(item.type);
    // A loot box id is compared as text, while a star id such as "12" must first parse to the
    // number 12. If parsing or the lookup fails, the container gets no card, but the button is
    // already bound and a click still passes the id on.
    if (type == PopupPanelItemType::STORE_LOOTBOX) {
        if (const auto box = TryGetLootBoxData(item.linkToId)) SetDataAsLootBox(box);
    } else if (const auto starId = ParseInt(item.linkToId); starId && type == PopupPanelItemType::STAR_HUB) {
        if (const auto star = TryGetStarHubData(*starId)) SetDataAsStarHub(star);
    }
}

Shared<StarPlayerData> PopupPanelItemView::TryGetStarHubData(int starId) const {
    const Shared<Stars> stars = _controllerManager->getPlayfabDataProvider()->getStarPlayersData();
    return FindBy(stars->starPlayersData, &StarPlayerData::id, starId);
}

Shared<LootBox> PopupPanelItemView::TryGetLootBoxData(const std::string& lootBoxId) const {
    const Shared<ShopData> catalogue = _controllerManager->getPlayfabDataProvider()->GetShopData();
    const Shared<LootBox> box = FindBy(catalogue->LootBoxes, &LootBox::lootBoxUniqueID, lootBoxId);
    // The ordinary boxes win if an id is in both lists. The result is empty when neither has it.
    return box ? box : FindBy(catalogue->SE_LootBoxes, &LootBox::lootBoxUniqueID, lootBoxId);
}

void PopupPanelItemView::SetDataAsStarHub(Shared<StarPlayerData> star) {
    // The star template may be left unset, and then the item simply gets no star card.
    if (!starCard) return;
    const auto card = Instantiate<PlayerSlot>(starCard, _container);
    card->Init(_controllerManager, star, /*index=*/0, /*isPurchased=*/false, &_item);
    card->SetAsPopupItem();
}

void PopupPanelItemView::SetDataAsLootBox(Shared<LootBox> lootBox) {
    const auto card = Instantiate<LootboxItem>(lootBoxCard, _container);
    card->Init(_controllerManager, *lootBox, /*executeShopFTUE=*/false);
    card->SetAsPopupItem();
}

// The report is sent for an item of any type, even one that matches neither test and so leads
// nowhere. It comes after the parent view has been called.
void PopupPanelItemView::ClickItem() {
    const auto type = static_cast<PopupPanelItemType>(_item.type);
    if (type == PopupPanelItemType::STORE_LOOTBOX) ClickItemLootBox();
    if (type == PopupPanelItemType::STAR_HUB) ClickItemStarHub();
    _controllerManager->GetPopupPanelController()->SendPopupPanelInteractionAnalytic(_item.linkToId);
}

// The id goes on as the original text, since the number was needed just for the lookup.
void PopupPanelItemView::ClickItemStarHub() {
    _parentView->ClickPurchaseStarInHub(_item.linkToId);
}

void PopupPanelItemView::ClickItemLootBox() {
    _parentView->ClickPurchaseLootBoxInStore(_item.linkToId);
}

}  // namespace strivix

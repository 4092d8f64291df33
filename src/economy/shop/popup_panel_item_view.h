#pragma once

#include "app/common.h"
#include "app/records/popup_panel_data.h"

namespace strivix {

class IControllerManager;
class PopupPanelView;
struct LootBox;
struct StarPlayerData;

/// One item of an open offer: the card of a star or a loot box, which leads to where it is sold.
class PopupPanelItemView final : public Component {
public:
    void Initialize(IControllerManager* controllerManager, const PopupPanelItemData& item,
                    Ref<PopupPanelView> parentView);

    void ClickItem();
    // The same ways, without the report.
    void ClickItemStarHub();
    void ClickItemLootBox();

    void Describe(Description& description) override;

private:
    // Empty for an id that the catalogue lacks.
    Shared<StarPlayerData> TryGetStarHubData(int starId) const;
    Shared<LootBox> TryGetLootBoxData(const std::string& lootBoxId) const;
    void SetDataAsStarHub(Shared<StarPlayerData> star);
    void SetDataAsLootBox(Shared<LootBox> lootBox);

    Ref<Button> _button;
    Ref<Object> _container;
    Template starCard, lootBoxCard;

    IControllerManager* _controllerManager = nullptr;
    PopupPanelItemData _item;
    Ref<PopupPanelView> _parentView;
};

}  // namespace strivix

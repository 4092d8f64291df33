#pragma once

#include "app/records/color_data.h"
#include "avatar/avatar_item.h"
#include "economy/routes.h"

namespace strivix {

class AvatarCustomizationView;
class IControllerManager;

/// A button in the avatar screen's lists: an item's card, or a colour's swatch.
class AvatarOptionButton : public Component {
public:
    // With the item's id.
    static inline Event<int> OnItemSelected;
    static inline Event<int> OnItemUpgrade;
    static inline Event<int> OnItemUnlock;
    static inline Event<Shared<CharacterViewColorConfig>> OnColorSelectionChange;

    void Init(Shared<AvatarInventoryData> item, IControllerManager* controllerManager);
    void Init(Shared<CharacterViewColorConfig> color, IControllerManager* controllerManager);
    /// Draws an item's card afresh from the save.
    void Reset();

    Shared<AvatarInventoryData> getItemData() const { return data; }
    AvatarItem Item() const { return {*playfabDataProvider, data}; }
    Picture GetIconSprite() const;
    Picture GetSlotSprite() const { return slotSprite.at(static_cast<size_t>(data->ItemCategory)); }
    Picture GetPerformanceSprite(Perfromance stat) const { return performanceSprite.at(static_cast<size_t>(stat)); }
    Color GetRarityColor() const { return rarityColor.at(static_cast<size_t>(data->subCategory)); }
    Color GetFillBarColor() const { return Item().HasStickers() ? _completeColor : _uncompleteColor; }

    void EquipItem();
    /// The caller has checked the stickers and the coins.
    void UpgardeItem();
    void OpenCoinStore() { OpenStore(StoreWindow::COINS, /*withGuidance=*/false); }
    void OpenLootBoxStore();

    void Describe(Description& description) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Gives the player a record of the item if it has none.
    void AddItemToUserInventory() { AddMissingRecord(*playfabDataProvider, *data); }
    void SetBasicInfo(const AvatarItem& item);
    void ShowLock(const AvatarItem& item);
    void ShowProgress(const AvatarItem& item);
    void OnInfoClicked();
    void OnUnlockClick();
    void OpenStore(StoreWindow window, bool withGuidance);
    Ref<AvatarCustomizationView> Screen() const;

    void OnColorClick();
    void OnColorSelectionChanged(Shared<CharacterViewColorConfig> color);
    bool IsColorAssigned() const;
    void ShowChosen(bool chosen);

    Ref<Button> m_Button;
    Ref<Image> m_Image;  ///< The icon or the swatch.
    Ref<Object> m_checkImage;
    Ref<Object> m_greenBg;  ///< Only on a swatch. The rest is only on a card.
    Ref<Image> m_ButtonBg;
    Ref<Image> powerIcon;
    Ref<Object> levelGO;
    Ref<Label> levelText;
    Ref<Object> lockedGO;
    Ref<Button> unlockButton;
    Ref<Label> unlockText;
    Ref<Object> notficationBadge;
    Ref<Object> upgradeGO;
    Ref<Image> collectableIcon;
    Ref<Image> progressbarImage;
    Ref<Label> progressText;
    Ref<Object> upgradeArrow;
    std::vector<Picture> performanceSprite;
    std::vector<Picture> slotSprite;
    std::vector<Color> rarityColor;
    Color _completeColor, _uncompleteColor;

    IControllerManager* controllerManager = nullptr;
    Ref<IPlayfabDataProvider> playfabDataProvider;
    Shared<AvatarInventoryData> data;
    Shared<CharacterViewColorConfig> colorConfig;
};

/// "3/5", or the word for an item that has no further level.
std::string StickerText(const AvatarItem& item);

}  // namespace strivix

#pragma once

#include "app/common.h"

namespace strivix {

class AvatarItem;
class AvatarOptionButton;
class IControllerManager;
class UiGenericTwoButtonPopup;

/// One stat of an item, at this level and at the next.
struct PowerInfo {
    Ref<Object> parent;
    Ref<Image> icon;
    Ref<Label> currentLevelPowerText;
    Ref<Label> nextLevelPowerText;
    ENGINE_RECORD(parent, icon, currentLevelPowerText, nextLevelPowerText)
};

/// One item in detail, where it is equipped and upgraded.
class AvatarPartInfo : public Component {
public:
    /// With the item's id.
    static inline Event<int> OnClose;

    /// Sets everything that it shows, so nothing is left of the item before.
    void Init(Ref<AvatarOptionButton> button, IControllerManager* controllerManager);

    void Describe(Description& description) override;

private:
    struct Shortage;

    void SetBasicInfo(const AvatarItem& held);
    void ShowLevels(const AvatarItem& held);
    void ShowStats(const AvatarItem& held);
    void ShowButtons(const AvatarItem& held);
    bool HasCoinsFor(const AvatarItem& held) const;
    bool IsGuided() const;

    void OnCancelClick();
    void OnEquipClick();
    void OnUpgradeClick();
    void OfferStickers();
    void OfferCoins();
    Ref<UiGenericTwoButtonPopup> ShowShortage(const Shortage& shortage, Action openStore);
    void AskToUpgrade();
    void Upgrade();
    void OnUpgradeCelebrated(bool endsGuidance);

    Ref<Label> title;
    Ref<Image> item, itemBG, itemPowerup, sliderItemIcon, itemSilderImage;
    Ref<Label> silderPowerText;
    Ref<Label> gearLevelText, currentLevelText, nextLevelText, maxLevelText;
    std::vector<PowerInfo> powerInfo;
    Ref<Button> upgrade, equipped, cancel;
    Ref<Label> coinsRequiredText, equipText;
    Ref<Object> itemEquippedTick, upgardeArrow, lockGO, unlockPanelParent, lockPanelParent;
    Color inactiveColor, upgradeColor, equipColor;  ///< Of the two buttons.
    Template upgradePrefab;

    Ref<AvatarOptionButton> avatarOptionData;
    IControllerManager* controllerManager = nullptr;
};

}  // namespace strivix

#pragma once

#include "app/common.h"
#include "app/records/enums.h"
#include "engine/core/time_span.h"

namespace strivix {

class DropRate;
class IControllerManager;
struct DynamicCurrencyData;
struct LootBox;
struct LootBoxPlayerDeatils;

/// The card of a loot box: it shows the box, sells it, and locks or hides it when its opens or its sale run out.
class LootboxItem final : public Component {
public:
    /// Raised whenever a card starts to open its chest.
    static inline Event<LootBoxType> OnLootBoxOpen;

    /// `executeShopFTUE` makes it the guidance's card, whose first open is free and yields what the avatar wears.
    void Init(IControllerManager* controllerManager, const LootBox& lootBox, bool executeShopFTUE);
    /// Turns a filled card into the picture of an offer, which takes no taps.
    void SetAsPopupItem();
    /// The card's own copy, which has the discounted price.
    Shared<LootBox> LootBoxData() const { return lootBoxData; }

    void OnPurchaseClick();
    void OnInfoClick();

    /// Whether its opens are limited and used up.
    bool IsLocked() const;
    /// Whether fewer opens are counted than the limit.
    bool IsLootBoxAvailableToPurchase() const;

    void Describe(Description& description) override;

private:
    // Display.
    void ShowTitle();
    void ShowPrice();
    std::string CurrencyIconKey() const;
    Shared<DynamicCurrencyData> EventCurrency() const;
    Picture RemotePicture(std::string_view key) const;

    // Buying.
    /// The parent of its popups and of its chest, which outlive the store.
    Ref<Object> TopLayer() const;
    bool IsFreeOpen() const;
    bool TryPay();
    int Balance() const;
    void Charge(int amount);
    void ShowShortage();
    void ShowPurchaseSuccessfull();
    void OnPurchaseConfirmed();
    void WatchVideo();
    void OnAdCompleted();
    void LogAd(const std::string& event) const;
    void OpenChest();
    Shared<LootBox> SetFTUELootBoxData() const;

    // Limits and countdowns.
    void OnStart() override;
    void OnEnable() override;
    void FollowClock();
    void SetLootBoxStatus();
    void AddLootBoxCount();
    void AddVideoCount();
    void ResetCount();
    Shared<LootBoxPlayerDeatils> OpenRecord() const;
    Routine LootBoxTimerCountDown();
    Routine CheckForDateTimeRestriction();
    void ShowCountdown(std::string_view prefixKey, const std::string& timeLeft);
    void HideCountdown();

    Ref<Label> titleText, subTitleText, amountText, discountText, offText, bestValueText;
    Ref<Object> bestValue, offPercent;
    Ref<Image> backBg, bg, icon, coin_ad;
    Ref<Button> purchaseButton, infoButton;
    Ref<Object> infoParent;
    std::string adSprite, coinSprite, tokenSprite;  ///< Remote image keys.
    Ref<Object> _timerContent;
    Ref<Label> timerText;  ///< Its parent is the visible countdown.
    Ref<Object> _popupPanelOfferContainer;
    Ref<Label> _popupPanelOfferText;

    IControllerManager* controllerManager = nullptr;
    Shared<LootBox> lootBoxData;
    Ref<DropRate> infoGO;  ///< Made at the first tap.
    Routine lootboxTimerCO;
    bool _isPopupItem = false;
    bool _executeShopFTUE = false;  ///< Until the guidance's open.
    bool started = false;
};

}  // namespace strivix

#pragma once

#include "app/common.h"
#include "app/records/popup_panel_data.h"
#include "app/records/stars.h"

namespace strivix {

class IControllerManager;
class PlayerDetails;
class StarFigure;

/// A star for sale (template "market/slot"). It only reports the tap; the market screen does the selling.
class PlayerSlot : public Component {
public:
    /// The index of the special offer.
    static constexpr int kOfferIndex = -1;

    // A tap on its price raises both, in this order.
    static inline Event<int /*index*/> OnGetIndex;
    static inline Event<int /*starId*/, std::optional<int> /*discountedCost*/> OnGetClicked;

    /// Without a star the slot shows as unavailable.
    void Init(IControllerManager* controller, Shared<StarPlayerData> starPlayerData, int index, bool isPurchased,
              const PopupPanelItemData* popupPanelItemData = nullptr);
    void ProcessPurchasedState(bool isPurchased);
    void OnGetBtnClicked();
    /// Makes it a mere picture, for the list of offers.
    void SetAsPopupItem();

    Shared<StarPlayerData> PlayerData() const { return playerData; }
    bool IsPurchased() const { return _isPurchased; }

    void Describe(Description& description) override;

private:
    void ShowDiscount();

    Ref<PlayerDetails> playerDetails;
    Ref<StarFigure> figure;
    Ref<Button> getButton;
    Ref<Label> coinValueText;
    Ref<Label> _coinStrikethroughValueText;
    Ref<Image> currencyImg;
    Ref<Object> _popupPanelOfferContainer;
    Ref<Label> _popupPanelOfferText;
    Ref<Object> _popupPanelMoreContracts;
    Ref<Object> purchasedMark;
    Ref<Object> unavailableCard;

    Shared<StarPlayerData> playerData;
    int slotIndex = kOfferIndex;
    bool _isPurchased = false;
    std::optional<int> _discountedCost;
};

}  // namespace strivix

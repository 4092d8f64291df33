#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

struct PopupPanelData;

/// The promotional popups that title data describes.
class IPopupPanelController : public IControllerBase {
public:
    ENGINE_NESTED_ENUM(PopupPanelWayToOpen, TIMEOUT, DEEPLINK, MANUAL)
    ENGINE_NESTED_ENUM(PopupPanelType, FOOTBALL_STAR_PRESENTATION, CLICKABLE_IMAGE, BANNER_WITH_BUTTON)
    ENGINE_NESTED_ENUM(PopupPanelItemType, STAR_HUB, STORE_LOOTBOX, JUMP_TO_PVP, JUMP_TO_EVENTS,
                       JUMP_TO_STORE_SELOOTBOX, JUMP_TO_STORE_COINS, JUMP_TO_STORE_GEMS, JUMP_TO_DAILY_REWARDS,
                       JUMP_TO_HUB, JUMP_TO_LOCKER, JUMP_TO_OFFERS, JUMP_TO_MISSIONS, JUMP_TO_AVATAR_CUSTOMIZATION,
                       JUMP_TO_WATCH_AND_GAIN)

    /// The popup that a link asked for, to be opened from the main menu; 0 or less is none.
    virtual int PopupPanelIdFromDeepLink() const = 0;
    virtual void SetPopupPanelIdFromDeepLink(int id) = 0;

    /// The link's, or else the first that is meant for this player and has not been shown lately.
    virtual void TryShowAnyPopup() = 0;
    /// Only its dates are checked.
    virtual void TryShowPopupById(int popupPanelId, PopupPanelWayToOpen wayToOpen) = 0;
    virtual void SavePopupPanelDataAsShown(int popupPanelId) = 0;
    /// The offers that are meant for this player now.
    virtual std::vector<Shared<PopupPanelData>> GetAllValidPopupPanelDataForFootballStarPresentation() = 0;

    // These leave the main menu or the list of offers.
    virtual void PurchaseLootBoxInStore(const std::string& lootBoxId) = 0;
    virtual void PurchaseStarInHub(const std::string& starId) = 0;
    virtual void OpenDashboardPanel() = 0;

    // Analytics, which follow a tapped item to its purchase.
    virtual void SendPopupPanelOpenEvent(PopupPanelWayToOpen wayToOpen) = 0;
    virtual void TrySendPopupPanelCloseAnalytic() = 0;
    virtual void SendPopupPanelInteractionAnalytic(const std::string& itemInteractedId) = 0;
    virtual void TrySendPopupPanelInteractionWithBuyAnalytic(const std::string& itemBought) = 0;
    virtual void AnalyticProcess_UnmarkAsInteracted() = 0;
};

}  // namespace strivix

/*
 * Declares the popup controller and the little state it keeps between calls: the controller
 * manager, the last tapped item and the pending deep link.
 */
#pragma once

#include "liveops/popups/i_popup_panel_controller.h"

namespace strivix {

class PopupPanelController final : public Tracked, public IPopupPanelController {
public:
    // Must come before any call that opens, chooses or reports, since those use the pointer
    // without testing it.
    void Initialize(IControllerManager* controllerManager) override { _controllerManager = controllerManager; }

    int PopupPanelIdFromDeepLink() const override { return popupPanelIdFromDeepLink; }
    // Holds one link at a time: a newer id replaces one that has not been used yet.
    void SetPopupPanelIdFromDeepLink(int id) override { popupPanelIdFromDeepLink = id; }

    void TryShowAnyPopup() override;
    void TryShowPopupById(int popupPanelId, PopupPanelWayToOpen wayToOpen) override;
    void SavePopupPanelDataAsShown(int popupPanelId) override;
    std::vector<Shared<PopupPanelData>> GetAllValidPopupPanelDataForFootballStarPresentation() override;

    void PurchaseLootBoxInStore(const std::string& lootBoxId) override;
    void PurchaseStarInHub(const std::string& starId) override;
    void OpenDashboardPanel() override;

    void SendPopupPanelOpenEvent(PopupPanelWayToOpen wayToOpen) override;
    void TrySendPopupPanelCloseAnalytic() override;
    void SendPopupPanelInteractionAnalytic(const std::string& itemInteractedId) override;
    void TrySendPopupPanelInteractionWithBuyAnalytic(const std::string& itemBought) override;
    void AnalyticProcess_UnmarkAsInteracted() override { _itemInteractedId.clear(); }

private:
    Shared<PopupPanelData> GetValidPopupPanelDataToShow() const;
    bool IsMeantForPlayer(const PopupPanelData& popup) const;
    void Show(Shared<PopupPanelData> popup, PopupPanelWayToOpen wayToOpen);
    void LeaveFor(const std::string& screenName);

    // Borrowed, not owned: this class never deletes it, and it must outlive the calls made here.
    IControllerManager* _controllerManager = nullptr;
    // Empty means that no tap is waiting to be matched to a purchase.
    std::string _itemInteractedId;
    // Starts at -1 and becomes 0 once TryShowAnyPopup has read it; both mean that no link is
    // pending.
    int popupPanelIdFromDeepLink = -1;
};

}  // namespace strivix

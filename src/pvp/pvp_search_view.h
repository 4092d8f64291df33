#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

class PVPNetworkPlayerList;

/// The search for an online opponent.
class PVPSearchView : public UIBasePanel {
public:
    // PENDING
    static Ref<PVPSearchView> GetActiveInstance() { return {}; }
    void AddNetworkPlayerList(int player, Ref<PVPNetworkPlayerList> list) {}
    void OnRemoteNameReceived(int playerID, const std::string& displayName) {}
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager) {}
};

}  // namespace strivix

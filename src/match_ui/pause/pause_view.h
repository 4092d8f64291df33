#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

class GameController;
class NetworkGameController;

/// The pause screen.
class PauseView : public UIBasePanel {
public:
    // PENDING
    void Initialize(IControllerManager* hub, Ref<GameController> gameController) {}
    void InitializeNetworkPause(IControllerManager* hub, Ref<NetworkGameController> networkGameController) {}
};

}  // namespace strivix

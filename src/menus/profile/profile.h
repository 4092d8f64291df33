#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

/// The player's name and club, over the main menu.
class Profile : public UIBasePanel {
public:
    // PENDING
    void InitializeView(IControllerManager* controllerManager, Action onInitialized) { onInitialized(); }
};

}  // namespace strivix

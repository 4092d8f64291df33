#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

/// Messages and gifts, over the main menu.
class Inbox : public UIBasePanel {
public:
    // PENDING
    void InitializeView(IControllerManager* controllerManager, Action onInitialized) { onInitialized(); }
};

}  // namespace strivix

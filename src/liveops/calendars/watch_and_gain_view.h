#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

/// The rewards for watching videos, over the main menu.
class WatchAndGainView : public UIBasePanel {
public:
    // PENDING
    void InitializeView(IControllerManager* controllerManager, Action callback) {}
    void RefreshItems() {}
};

}  // namespace strivix

#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

/// The search for an online opponent.
class PVPSearchView : public UIBasePanel {
public:
    // PENDING
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager) {}
};

}  // namespace strivix

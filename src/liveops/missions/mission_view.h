#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

/// The daily and weekly missions.
class MissionView : public UIBasePanel {
public:
    // PENDING
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager) {}
};

}  // namespace strivix

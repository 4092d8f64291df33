#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

/// The settings, over the main menu.
class SettingsView : public UIBasePanel {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager, Action onInitialized) { onInitialized(); }
};

}  // namespace strivix

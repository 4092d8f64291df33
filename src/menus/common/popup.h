#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

/// A panel that opens once, even while the game is paused, and destroys its object when it has closed.
class Popup : public UIBasePanel {
public:
    void Initialize(IControllerManager* controllerManager);
    void closePopup() { DeactivateView(); }

    void OnDeactivated() override;
    void Describe(Description& description) override;

    Ref<Widget> rect;  ///< The box that jumps; set in the scene.
};

}  // namespace strivix

#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

/// The screen on which the avatar is dressed.
class AvatarCustomizationView : public UIBasePanel {
public:
    // PENDING
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager) {}
};

}  // namespace strivix

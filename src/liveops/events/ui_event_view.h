#pragma once

#include "menus/common/base_menu_view.h"

namespace strivix {

/// The special events.
class UiEventView : public BaseMenuView {
public:
    // PENDING
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager, Action backCallback) {}
};

}  // namespace strivix

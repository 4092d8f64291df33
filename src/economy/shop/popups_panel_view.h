#pragma once

#include "menus/common/base_menu_view.h"

namespace strivix {

/// The list of current offers.
class PopupsPanelView : public BaseMenuView {
public:
    // PENDING
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager) {}
};

}  // namespace strivix

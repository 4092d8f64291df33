#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;

/// The slides, in the overlay, that explain the controls.
class Tutorial : public Component {
public:
    void Display(IControllerManager* controllerManager, Action aCallBack, bool mandatory);
};

}  // namespace strivix

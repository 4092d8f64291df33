#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;

/// The popup, in the overlay, that asks for a rating.
class UiRateUs : public Component {
public:
    void Display(IControllerManager* controllerManager, Action aCallback);
};

}  // namespace strivix

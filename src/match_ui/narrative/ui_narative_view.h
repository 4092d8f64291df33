#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;
struct GamePlayNarative;

/// The dialogue view in the overlay.
class UiNarativeView : public Component {
public:
    void DisplayNarrative(IControllerManager* controllerManager, const GamePlayNarative& gamePlayNarative,
                          Action onCompleteCallback);
};

}  // namespace strivix

#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;

/// The user's character of the earlier generation as its opponents meet it: they notice it near them, and one of
/// them stuns it when it holds the ball that they run into.
class EarlierUserCharacter : public Component {
public:
    virtual void Stun(bool forceRelease, Action callback, bool isDash, IControllerManager* controllerManager) = 0;
};

}  // namespace strivix

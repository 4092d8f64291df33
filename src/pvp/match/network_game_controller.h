#pragma once

#include "app/common.h"

namespace strivix {

/// Referees an online match.
class NetworkGameController : public Component {
public:
    // PENDING
    void Initialize(class IControllerManager* hub) {}
    void ForceLose(const std::string& reason) {}
    void ResetGame(bool isFadeReset, bool shouldPerfromSwitch) {}
    /// The object of this device's player, or none.
    Ref<Object> LocalCharacter() const { return {}; }
};

}  // namespace strivix

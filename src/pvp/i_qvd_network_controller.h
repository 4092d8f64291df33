#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

/// The networked session of an online match.
class IQVDNetworkController : public IControllerBase {
public:
    /// Searches for a rival; `callback` runs once when one has joined.
    virtual void ConnectToGame(int playerLevel, Action callback) = 0;
    virtual bool isNetworkRunnerNull() const = 0;
};

}  // namespace strivix

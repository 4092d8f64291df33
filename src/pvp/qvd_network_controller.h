#pragma once

#include "pvp/i_qvd_network_controller.h"

namespace strivix {

class QVDNetworkController final : public Component, public IQVDNetworkController {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager) override {}
    void ConnectToGame(int playerLevel, Action callback) override {}
    bool isNetworkRunnerNull() const override { return {}; }
};

}  // namespace strivix

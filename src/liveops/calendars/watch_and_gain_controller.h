#pragma once

#include "liveops/calendars/i_watch_and_gain_controller.h"

namespace strivix {

class WatchAndGainController final : public Component, public IWatchAndGainController {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager) override {}
    void CheckValues() override {}
    bool MustAlertBeShown() override { return {}; }
};

}  // namespace strivix

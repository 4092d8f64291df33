#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

/// The calendar of rewards for watching videos.
class IWatchAndGainController : public IControllerBase {
public:
    virtual void CheckValues() = 0;
    virtual bool MustAlertBeShown() = 0;
};

}  // namespace strivix

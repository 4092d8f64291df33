#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

/// The reminders to come back and play.
class QVDScheduledNotifications final : public Component, public IControllerBase {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager) override {}
};

}  // namespace strivix

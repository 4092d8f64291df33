#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

/// The reminders to come back and play. Each login moves them on, so only an absent player gets them.
class QVDScheduledNotifications final : public Component, public IControllerBase {
public:
    void Initialize(IControllerManager* controllerManager) override;
    void ScheduleAllLoginNotifications();

private:
    void OnLoadingSuccess();

    IControllerManager* controllerManager = nullptr;
    bool isInitialized = false;
};

}  // namespace strivix

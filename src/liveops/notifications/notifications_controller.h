#pragma once

#include "liveops/notifications/i_notifications_controller.h"

namespace strivix {

class NotificationsController final : public Component, public INotificationsController {
public:
    // PENDING
    void Initialize(Ref<ILoginController> loginController, Ref<IAnalyticsController> analyticsController,
                    Ref<IPermissionsProvider> permissionsProvider,
                    Ref<IPlayfabDataProvider> playfabDataProvider) override {}
};

}  // namespace strivix

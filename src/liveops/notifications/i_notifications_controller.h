#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

class IAnalyticsController;
class ILoginController;
class IPermissionsProvider;
class IPlayfabDataProvider;

/// Local and push notifications.
class INotificationsController {
public:
    virtual ~INotificationsController() = default;

    virtual void Initialize(Ref<ILoginController> loginController, Ref<IAnalyticsController> analyticsController,
                            Ref<IPermissionsProvider> permissionsProvider,
                            Ref<IPlayfabDataProvider> playfabDataProvider) = 0;
};

}  // namespace strivix

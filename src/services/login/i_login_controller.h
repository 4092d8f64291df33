#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;
class INativeLoginController;
class IPlayfabLoginController;

class ILoginController {
public:
    virtual ~ILoginController() = default;

    /// Logs in as last time, or opens the login screen, which the forced type "4" always does. Then starts the
    /// loading chain.
    virtual void Initialize(IControllerManager* controllerManager, const std::string& forceLoginType) = 0;

    // Both are empty until the first `Initialize`.
    virtual Ref<INativeLoginController> getNativeLoginController() const = 0;
    virtual Ref<IPlayfabLoginController> getPlayfabLoginController() const = 0;

    virtual bool IsFarwestUnlocked() const = 0;
};

}  // namespace strivix

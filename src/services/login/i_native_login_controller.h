#pragma once

#include "services/login/i_playfab_login_controller.h"

namespace strivix {

class IControllerManager;
class IInternetConnectionProvider;
class IPlayfabDataProvider;

/// What screens ask for a login, a link or a logout. It runs the platform's sign-in, then the backend's.
class INativeLoginController {
public:
    using GoogleLoginEvent = Event<bool /*status*/, Shared<StrivixGoogleUser>>;
    using AppleLoginEvent = Event<bool /*status*/, Shared<StrivixAppleUser>>;
    using LogoutEvent = Event<const std::string& /*logoutArguments*/>;

    virtual ~INativeLoginController() = default;

    virtual void Initialize(IControllerManager* controllerManager,
                            Ref<IInternetConnectionProvider> internetConnectionProvider,
                            Ref<IPlayfabLoginController> playfabLoginController) = 0;
    virtual IControllerManager* getControllerManager() const = 0;

    /// With `link`, joins the identity to the current account instead. Only the backend's answer reaches
    /// `linkingCallback`: a sign-in that fails or is cancelled shows its own popup.
    virtual void LoginWithGoogle(bool link = false, LinkCallback linkingCallback = {}, bool forceLinking = false) = 0;
    /// The same with Apple's sign-in, whose identity token goes to the backend.
    virtual void LoginWithApple(bool link = false, LinkCallback linkingCallback = {}, bool forceLinking = false) = 0;
    /// With this device's own id.
    virtual void LoginWithEditor() = 0;

    /// The game starts over from "Boot" with `logoutArguments`, which the log records.
    virtual void OnLogout(const std::string& loginType, const std::string& logoutArguments) = 0;
    /// The same without arguments, and without the log's line.
    virtual void OnLogout(const std::string& loginType) = 0;
    /// Signs out of Google, and of nothing else.
    virtual void OnGoogleNativeLogout() = 0;

    LoginEvent OnSuccessfulLogin;
    LoginFailedEvent OnFailedLogin;
    LogoutEvent OnSuccessfulLogout;
    GoogleLoginEvent OnLoginWithGoogle;
    AppleLoginEvent OnLoginWithApple;
};

}  // namespace strivix

/*
 * Gives screens one object on which to start a platform login and hear its result, with the
 * backend login behind it. Initialize() stores the collaborators that the other methods use, so it
 * has to be called before them.
 */
#pragma once

#include "platform/sign_in.h"
#include "services/login/i_native_login_controller.h"

namespace strivix {

class NativeLoginController final : public Component, public INativeLoginController {
public:
    void Initialize(IControllerManager* controllerManager, Ref<IInternetConnectionProvider> internetConnectionProvider,
                    Ref<IPlayfabLoginController> playfabLoginController) override;
    IControllerManager* getControllerManager() const override { return controllerManager; }
    /// Builds the configuration that the first Google login hands to the platform.
    void InitializeNativeLogins();

    // The defaults make a plain call a login; a link has to pass `link` as true, and its callback
    // with it.
    void LoginWithGoogle(bool link = false, LinkCallback linkingCallback = {}, bool forceLinking = false) override;
    void LoginWithApple(bool link = false, LinkCallback linkingCallback = {}, bool forceLinking = false) override;
    void LoginWithEditor() override;
    void OnLogout(const std::string& loginType, const std::string& logoutArguments) override;
    void OnLogout(const std::string& loginType) override;
    void OnGoogleNativeLogout() override;

private:
    void Listen();
    void StopListening();
    // The part that both OnLogout() overloads share; it raises no event of this class itself.
    void LogOut(const std::string& loginType);
    void OnGoogleFaulted(const std::string& error, bool link);
    void OnGoogleCancelled(bool link);
    void LogInAs(const platform::SignInAccount& account);
    void FailGoogleLogin(const std::string& errorKey);
    void OnAppleSignedIn(const platform::SignInResult& result, bool link, const LinkCallback& linkingCallback,
                         bool forceLinking);
    void FailAppleSignIn(std::string_view errorKey, bool link);
    void ShowLinkFailure(std::string_view headerKey, std::string_view messageKey);

    IControllerManager* controllerManager = nullptr;
    Ref<IInternetConnectionProvider> internetConnectionProvider;
    Ref<IPlayfabLoginController> playfabLoginController;
    platform::SignInConfiguration configuration;
    // Kept by the provider's events, and so no longer updated once StopListening() has run.
    bool isOnline = false;
    // True from a successful Google sign-in, for login or link, until OnGoogleNativeLogout()
    // clears it.
    bool isNativeGoogleLoggedIn = false;
};

}  // namespace strivix

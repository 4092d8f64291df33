#pragma once

#include "app/i_controller_base.h"
#include "services/login/i_login_controller.h"

namespace strivix {

class LoginView;
class NativeLoginController;
class PlayfabLoginController;
struct StrivixPlayer;

/// Turns the start of the menu scene into a logged-in player.
class LoginController final : public Component, public ILoginController, public IControllerBase {
public:
    LoginController();
    ~LoginController() override;

    void Initialize(IControllerManager* controllerManager, const std::string& forceLoginType) override;
    void Initialize(IControllerManager* controllerManager) override { Initialize(controllerManager, ""); }

    Ref<INativeLoginController> getNativeLoginController() const override;
    Ref<IPlayfabLoginController> getPlayfabLoginController() const override;
    bool IsFarwestUnlocked() const override { return farwestUnlock; }

    void Describe(Description& description) override;

    /// For developers: every device with this set shares one account.
    bool loginWithWildCard = false;
    /// Without a stored login type, logs in with the device rather than asking.
    bool skipLogin = false;
    /// Gives a player without stars a full team at once.
    bool assignStarsAutomaticallyToPlayerOnCreate = false;

private:
    Routine SetUpOnceSceneIsComplete(std::string forceLoginType);
    void SetUpLogin(const std::string& forceLoginType);
    /// Empty if the player must choose.
    std::string AutomaticLoginType(const std::string& forceLoginType) const;
    void OpenLoginView();
    void StartLogin(const std::string& loginType);
    void StartLoading();

    void OnSuccessfulLogin(bool isNewlyCreated, const std::string& loginType, Shared<StrivixPlayer> player);
    void OnFailedLogin(const std::string& error, const std::string& errorKey, const std::string& loginType);
    void OfferRetry(const std::string& error, const std::string& errorKey, const std::string& loginType);
    void OnSuccessfulLogout(const std::string& logoutArguments);

    IControllerManager* controllerManager = nullptr;
    Ref<LoginView> loginView;
    std::unique_ptr<PlayfabLoginController> playfabLoginController;
    Ref<NativeLoginController> nativeLoginController;
    bool switchDirectDashboard = false;  ///< No login screen is open, whose closing would start the loading chain.
    bool farwestUnlock = false;
    int loginsSucceeded = 0;  ///< Tells a failed attempt's retry offer that another login has since got through.
};

}  // namespace strivix

#pragma once

#include "app/i_controller_base.h"
#include "services/login/i_playfab_login_controller.h"

namespace strivix {

class IInternetConnectionProvider;
class IPlayfabDataProvider;

namespace protocol {
struct LoginResult;
enum class IdentityKind;
}  // namespace protocol

/// Signs in to the backend and decides which save is current. Linking, logout and deletion are in
/// playfab_login_controller_account.cpp.
class PlayfabLoginController final : public Tracked, public IPlayfabLoginController, public IControllerBase {
public:
    PlayfabLoginController(Ref<IInternetConnectionProvider> internetConnectionProvider,
                           Ref<IPlayfabDataProvider> playfabDataProvider);

    void Initialize(IControllerManager* controllerManager) override { this->controllerManager = controllerManager; }

    void IfEmailExistsOnPlayfab(const std::string& email, Callback<bool> callback) override;
    void LoginWithEditor() override;
    void LoginWithGoogle(Shared<StrivixGoogleUser> user) override;
    void LoginWithApple(Shared<StrivixAppleUser> user, bool directSignIn) override;

    void LinkWithApple(const std::string& idToken, LinkCallback callback, bool force) override;
    void LinkWithGoogle(const std::string& serverCode, LinkCallback callback, bool force) override;
    /// Gives the account a random id, with which a Google user who has no auth code can log in.
    void LinkAccountWithCustomID(bool link, Callback<bool /*linked*/> linkCallback);
    void Logout(const std::string& loginType) override;
    void DeleteAccount(const std::string& loginType) override;

    /// Whether nothing but this device leads to the account.
    bool IsLinkingRequired() const { return isLinkingRequired; }
    /// The account's only credential: never log it.
    static std::string GetEditorDeviceUID();

private:
    template <class Request>
    void LogIn(const Request& request, Shared<StrivixPlayer> user, const std::string& loginType, bool logsError = true);
    void ProcessSuccessfulLogin(const protocol::LoginResult& result, Shared<StrivixPlayer> user,
                                const std::string& loginType);
    void ChooseSave(const protocol::LoginResult& result, Shared<StrivixPlayer> user, const std::string& loginType);
    /// What the device holds of this account and the backend has not received; empty if there is nothing.
    Shared<StrivixPlayer> ClaimUnsentSave(const std::string& playerId);
    void ResumeWith(Shared<StrivixPlayer> player, const std::string& playerId, const std::string& loginType);
    void WarnOfExistingAccount(Shared<StrivixAppleUser> user);

    void Link(protocol::IdentityKind provider, const std::string& code, LinkCallback callback, bool force);
    void UnlinkAndLogOut(const std::string& loginType);
    void ReportFailedDeletion();

    Ref<IPlayfabDataProvider> dataProvider;
    IControllerManager* controllerManager = nullptr;
    bool isLinkingRequired = false;
};

}  // namespace strivix

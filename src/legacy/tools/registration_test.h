#pragma once

#include <optional>
#include <string>

#include "app/common.h"
#include "platform/sign_in.h"

namespace strivix {

namespace protocol {
struct Error;
struct LoginResult;
}  // namespace protocol

/// A developer's bench for the sign-in roads: the platform's sign-in and the games service, backend logins with the
/// auth code, a custom id or the device, linking a custom id, reading and seeding "userPersonalData", and probing
/// whether an e-mail address has an account. Each public operation is bound to a button of the scene.
class RegistrationTest final : public Component {
public:
    void Describe(Description& description) override;

    void OnLoginPressed() { SignInWithGoogle(); }
    void SignInWithGoogle();
    void InitializeGooglePlay();
    void SignInWithGooglePlay();
    void SignInWithApple() {}
    void LinkAccountWithCustomID();
    void LoginWithEditor();
    void GetDataFromServer();
    void SendDummyDataToServer();
    void ExecuteCloudScript();

    /// Whether the address has an account. A failure to reach the backend answers nothing, and shows the login error.
    void DoesEmailExist(const std::string& email, Callback<bool> callback);
    /// The last auth code when this one is empty; otherwise keeps this one, encrypted.
    static std::string getToken(const std::string& token);

    Ref<Label> text;
    Ref<Button> SigninButton;
    std::string emailId;
    std::string playfabId;
    std::string firstlName;
    std::string lastName;
    std::string userName;
    std::string email;

private:
    void OnStart() override { StartRoutine(Configure()); }
    Routine Configure();
    void AfterLogin(const protocol::LoginResult& result, bool askForEmail);
    void ShowLoginError(const protocol::Error& error);

    platform::SignInConfiguration configuration;
    std::optional<platform::SignInAccount> gamesAccount;  ///< Of the games service.
};

}  // namespace strivix

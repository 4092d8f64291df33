#pragma once

#include "app/common.h"

namespace strivix {

struct StrivixAppleUser;
struct StrivixGoogleUser;
struct StrivixPlayer;

/// A login type is one of `Constants::LOGIN_TYPE_*`.
using LoginEvent = Event<bool /*isNewlyCreated*/, const std::string& /*loginType*/, Shared<StrivixPlayer>>;
/// Either text may be empty; `errorKey` is a text key.
using LoginFailedEvent =
    Event<const std::string& /*error*/, const std::string& /*errorKey*/, const std::string& /*loginType*/>;
using LinkCallback = Callback<bool /*linked*/, const std::string& /*message*/>;

/// The message of a link that failed because the identity already belongs to an account.
inline constexpr char kAlreadyLinkedMessage[] = "link";

/// The player's account on the backend.
class IPlayfabLoginController {
public:
    virtual ~IPlayfabLoginController() = default;

    virtual void IfEmailExistsOnPlayfab(const std::string& email, Callback<bool /*exists*/> callback) = 0;

    /// With this device's own id.
    virtual void LoginWithEditor() = 0;
    virtual void LoginWithGoogle(Shared<StrivixGoogleUser> user) = 0;
    /// Without `directSignIn`, warns first if the user's e-mail address has an account.
    virtual void LoginWithApple(Shared<StrivixAppleUser> user, bool directSignIn) = 0;

    /// `force` takes the identity from the account that has it.
    virtual void LinkWithApple(const std::string& idToken, LinkCallback callback, bool force) = 0;
    virtual void LinkWithGoogle(const std::string& serverCode, LinkCallback callback, bool force) = 0;

    /// Also wipes the device's preferences.
    virtual void Logout(const std::string& loginType) = 0;
    /// Blanks the player's name and address, unlinks the way in, and logs out.
    virtual void DeleteAccount(const std::string& loginType) = 0;

    LoginEvent OnSuccessfulLogin;
    /// With no player.
    LoginEvent OnSuccessfulLogout;
    LoginFailedEvent OnFailedLogin;
};

}  // namespace strivix

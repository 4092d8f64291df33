/*
 * Takes a Google, Apple or editor login, or the linking of a Google or Apple identity, to the
 * backend controller and relays the backend's login results to its own listeners. Initialize()
 * must come first, as it makes the subscriptions and the Google configuration. After an online
 * check, Google and Apple go through the platform's sign-in, whose account becomes a user record
 * for a login or supplies the code or token for a link. A login that fails ends in OnFailedLogin,
 * a sign-in that fails during a link in a popup. Logging out drops the subscriptions, so results
 * are relayed again only after another Initialize().
 */
#include "services/login/native_login_controller.h"

#include "app/i_controller_manager.h"
#include "app/i_internet_connection_provider.h"
#include "app/localisation/translate.h"
#include "app/records/strivix_player.h"
#include "app/ui/alert_view.h"
#include "app/utilities/general_utilities.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "platform/services.h"
#include "services/analytics/i_analytics_controller.h"

namespace strivix {

using namespace LocalisationKeys;

ENGINE_COMPONENT(NativeLoginController);

void NativeLoginController::Initialize(IControllerManager* controllerManager,
                                       Ref<IInternetConnectionProvider> internetConnectionProvider,
                                       Ref<IPlayfabLoginController> playfabLoginController) {
    this->controllerManager = controllerManager;
    this->internetConnectionProvider = internetConnectionProvider;
    this->playfabLoginController = playfabLoginController;
    // Removing before adding keeps a second Initialize() with the same collaborators from
    // subscribing twice, which would relay every login result twice. It works on the references
    // stored just above, so it must follow them.
    StopListening();
    Listen();
    // Comes after Listen() so that a status event raised by this call reaches the handlers that
    // set isOnline. The flag starts as false, and until WentOnline arrives every login is refused
    // as offline.
    internetConnectionProvider->ForceUpdateStatus();
    InitializeNativeLogins();
}

void NativeLoginController::Listen() {
    internetConnectionProvider->WentOnline.Add(this, [this] { isOnline = true; });
    internetConnectionProvider->WentOffline.Add(this, [this] { isOnline = false; });
    // The backend controller's results are raised again under this object's events, so a screen
    // can subscribe here alone, whichever provider was used.
    playfabLoginController->OnSuccessfulLogin.Add(
        this, [this](bool isNew, const std::string& type, Shared<StrivixPlayer> player) {
            OnSuccessfulLogin.Raise(isNew, type, player);
        });
    playfabLoginController->OnFailedLogin.Add(
        this, [this](const std::string& error, const std::string& key, const std::string& type) {
            OnFailedLogin.Raise(error, key, type);
        });
}

void NativeLoginController::StopListening() {
    internetConnectionProvider->WentOnline.RemoveAll(this);
    internetConnectionProvider->WentOffline.RemoveAll(this);
    playfabLoginController->OnSuccessfulLogin.RemoveAll(this);
    playfabLoginController->OnFailedLogin.RemoveAll(this);
}

void NativeLoginController::InitializeNativeLogins() {
    // The auth code is requested because both the backend login and the link send the account's
    // serverAuthCode.
    configuration = {.webClientId = Constants::GOOGLE_CLIENT_ID,
                     .requestIdToken = true,
                     .requestAuthCode = true,
                     .requestEmail = true};
}

void NativeLoginController::LoginWithEditor() {
    XDebug::Log("internet reachable " + ToText(internetConnectionProvider->IsOnline()), Mask::Game);
    // The branch goes by the flag that the events maintain, not by the provider's answer logged
    // above.
    if (isOnline) return playfabLoginController->LoginWithEditor();
    XDebug::Log("Not online", Mask::Game);
    OnFailedLogin.Raise("", ALERT_MESSAGE_OFFLINE, Constants::LOGIN_TYPE_EDITOR);
}

// With `link` false the signed-in account starts a backend login; with `link` true it is attached
// to the account already in use. `linkingCallback` is handed on to the backend link, so it is not
// called when the player is offline or the sign-in faults or is cancelled: the popup is then the
// only report.
void NativeLoginController::LoginWithGoogle(bool link, LinkCallback linkingCallback, bool forceLinking) {
    XDebug::Log("Login with Google initializing", Mask::Game);
    platform::SignIn& signIn = platform::Get().signIn;
    // A configuration that the platform already holds is kept, so a later change to this object's
    // copy has no effect once one is set.
    if (!signIn.configuration) signIn.configuration = configuration;
    if (!isOnline) {
        XDebug::Log("Not online", Mask::Game);
        return link ? ShowLinkFailure(NETWORK_ERROR, INTERNET_NOT_CONNECTED) : FailGoogleLogin(INTERNET_NOT_CONNECTED);
    }
    // Captures copies because the sign-in answers after this method has returned and its
    // parameters are gone.
    const auto onDone = [=, this](const platform::SignInResult& result) {
        if (result.status == platform::SignInResult::Status::Faulted) return OnGoogleFaulted(result.error, link);
        if (result.status == platform::SignInResult::Status::Cancelled) return OnGoogleCancelled(link);
        // Set for a link as well as a login, since both open a Google session that logging out has
        // to close.
        isNativeGoogleLoggedIn = true;
        if (!link) return LogInAs(result.account);
        playfabLoginController->LinkWithGoogle(result.account.serverAuthCode, linkingCallback, forceLinking);
    };
    signIn.Start({this, onDone});
}

void NativeLoginController::OnGoogleFaulted(const std::string& error, bool link) {
    XDebug::Log("Error in google login", Mask::Game);
    XDebug::LogError("Google sign in error.. " + error, Mask::Game);
    if (!error.empty()) controllerManager->getAnalyticsController()->LogException(error);
    // A link shows a general text, while a login passes the platform's own error on in the place
    // of the key. An error "timeout" thus arrives as ("", "timeout", LOGIN_TYPE_GOOGLE), and an
    // empty one as ALERT_SOME_ERROR_OCCURED.
    link ? ShowLinkFailure(ERROR, ALERT_SOME_ERROR_OCCURED)
         : FailGoogleLogin(error.empty() ? ALERT_SOME_ERROR_OCCURED : error);
    OnLoginWithGoogle.Raise(false, nullptr);
}

void NativeLoginController::OnGoogleCancelled(bool link) {
    XDebug::Log("Login with Google cancelled by user", Mask::Game);
    // Raised before the failure report here, but after it in OnGoogleFaulted(), so listeners
    // cannot rely on one order of the two events.
    OnLoginWithGoogle.Raise(false, nullptr);
    link ? ShowLinkFailure(ERROR, LOGIN_CANCELLED_BY_USER) : FailGoogleLogin(LOGIN_CANCELLED_BY_USER);
}

void NativeLoginController::LogInAs(const platform::SignInAccount& account) {
    XDebug::Log("Login with Google successful", Mask::Game);
    const auto user = New<StrivixGoogleUser>();
    user->firstName = GeneralUtilities::getFirstName(account.displayName);
    user->lastName = GeneralUtilities::getLastName(account.displayName);
    user->emailId = account.email;
    user->uniqueUserId = account.userId;
    user->serverAuthCode = account.serverAuthCode;
    // Tells that the platform's sign-in succeeded; the backend has not been asked yet and may
    // still refuse, which arrives later through OnFailedLogin.
    OnLoginWithGoogle.Raise(true, user);
    playfabLoginController->LoginWithGoogle(user);
}

void NativeLoginController::LoginWithApple(bool link, LinkCallback linkingCallback, bool forceLinking) {
    XDebug::Log("Login with Apple initializing", Mask::Game);
    if (!isOnline) {
        XDebug::Log("Not online", Mask::Game);
        if (link) return ShowLinkFailure(NETWORK_ERROR, INTERNET_NOT_CONNECTED);
        // This path leaves OnLoginWithApple unraised, as no sign-in was started; FailAppleSignIn()
        // raises it for those that were.
        return OnFailedLogin.Raise("", INTERNET_NOT_CONNECTED, Constants::LOGIN_TYPE_APPLE);
    }
    platform::Get().appleSignIn.Start({this, [=, this](const platform::SignInResult& result) {
                                           OnAppleSignedIn(result, link, linkingCallback, forceLinking);
                                       }});
}

void NativeLoginController::OnAppleSignedIn(const platform::SignInResult& result, bool link,
                                            const LinkCallback& linkingCallback, bool forceLinking) {
    if (result.status == platform::SignInResult::Status::Faulted) {
        XDebug::LogError("Apple sign in error.. " + result.error, Mask::Game);
        if (!result.error.empty()) controllerManager->getAnalyticsController()->LogException(result.error);
        // The platform's text goes to the log and analytics, while the player gets a fixed key,
        // unlike in the Google path.
        return FailAppleSignIn(ALERT_APPLE_SIGN_IN_ERROR, link);
    }
    if (result.status == platform::SignInResult::Status::Cancelled) {
        XDebug::Log("Login with Apple cancelled by user", Mask::Game);
        return FailAppleSignIn(LOGIN_CANCELLED_BY_USER, link);
    }
    // A link needs the token alone, so it leaves before a user record is built and before
    // OnLoginWithApple is raised.
    if (link) return playfabLoginController->LinkWithApple(result.account.idToken, linkingCallback, forceLinking);

    XDebug::Log("Login with Apple successful", Mask::Game);
    const auto user = New<StrivixAppleUser>();
    user->firstName = GeneralUtilities::getFirstName(result.account.displayName);
    user->lastName = GeneralUtilities::getLastName(result.account.displayName);
    user->emailId = result.account.email;
    user->uniqueUserId = result.account.userId;
    user->idToken = result.account.idToken;
    OnLoginWithApple.Raise(true, user);
    // Straight to the backend: the e-mail probe's warning would leave a player who is signing in nowhere to go.
    playfabLoginController->LoginWithApple(user, /*directSignIn=*/true);
}

void NativeLoginController::FailAppleSignIn(std::string_view errorKey, bool link) {
    OnLoginWithApple.Raise(false, nullptr);
    if (link) return ShowLinkFailure(ERROR, errorKey);
    OnFailedLogin.Raise("", std::string(errorKey), Constants::LOGIN_TYPE_APPLE);
}

void NativeLoginController::FailGoogleLogin(const std::string& errorKey) {
    OnFailedLogin.Raise("", errorKey, Constants::LOGIN_TYPE_GOOGLE);
}

void NativeLoginController::ShowLinkFailure(std::string_view headerKey, std::string_view messageKey) {
    // The screen that started the link may have put up the activity indicator, and no further
    // event follows to end it.
    AlertView::HideActivityIndicator();
    AlertView::ShowPopupWithOneOption(Translate(headerKey), Translate(messageKey));
}

void NativeLoginController::OnLogout(const std::string& loginType, const std::string& logoutArguments) {
    // Runs before the event, so listeners of OnSuccessfulLogout find the session already closed
    // and the subscriptions gone.
    LogOut(loginType);
    XDebug::Log("[NativeLoginController]: Successful logout out with logout arguments " + logoutArguments, Mask::Game);
    OnSuccessfulLogout.Raise(logoutArguments);
}

void NativeLoginController::OnLogout(const std::string& loginType) {
    LogOut(loginType);
    OnSuccessfulLogout.Raise("");
}

void NativeLoginController::LogOut(const std::string& loginType) {
    // Called whatever the login type, because a player who came in another way may have linked
    // Google since. The flag decides whether there is a session to end.
    OnGoogleNativeLogout();
    playfabLoginController->Logout(loginType);
    StopListening();
}

void NativeLoginController::OnGoogleNativeLogout() {
    // The exchange reads and clears the flag in one step: with it true the first call signs out,
    // and a second call finds false and does nothing.
    if (std::exchange(isNativeGoogleLoggedIn, false)) platform::Get().signIn.SignOut();
}

}  // namespace strivix

/*
 * Logs in to the backend with a custom id or a provider's code, then settles which save the player
 * goes on with. The public login methods build a request each and pass it to LogIn(), whose
 * success leads through ProcessSuccessfulLogin() to ChooseSave(). A new account uploads the fresh
 * record, an unsent save on the device goes before the backend's, and otherwise the save is
 * fetched. The outcome leaves through OnSuccessfulLogin or OnFailedLogin. Initialize() must have
 * supplied the controller manager before a login starts.
 */
#include "services/login/playfab_login_controller.h"

#include "app/i_controller_manager.h"
#include "app/i_internet_connection_provider.h"
#include "app/localisation/translate.h"
#include "app/records/strivix_player.h"
#include "app/ui/alert_view.h"
#include "app/utilities/general_utilities.h"
#include "app/utilities/server_time.h"
#include "app/utilities/x_debug.h"
#include "platform/backend.h"
#include "platform/services.h"
#include "pvp/pvp_backend.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"
#include "services/login/login_controller.h"

namespace strivix {
namespace {

using protocol::IdentityKind;

// Part of the id that editor logins send. As those logins ask for an account to be created,
// another suffix would lead a device to a new account instead of its old one.
constexpr char kDeviceIdSuffix[] = "zrk1";

// Settings of the build: see src/CMakeLists.txt.
constexpr char kSharedLoginId[] = STRIVIX_SHARED_LOGIN_ID;
// Goes out with the e-mail probe, where the kind of refusal is what matters.
constexpr char kProbePassword[] = STRIVIX_PROBE_PASSWORD;

/// The game's own text for a refusal that a player may meet as a login makes the account, where the service's English
/// message would not do; empty for the others.
std::string TextKeyOf(protocol::ErrorCode code) {
    switch (code) {
        case protocol::ErrorCode::TooManyNewAccounts: return LocalisationKeys::TOO_MANY_NEW_ACCOUNTS;
        case protocol::ErrorCode::StorageFull: return LocalisationKeys::SERVICE_STORAGE_FULL;
        default: return {};
    }
}

// Gives every account a key of its own: for the player "A1" it is PLAYER_DATA_SAVE_KEY followed by
// "_A1".
std::string SetAsideKey(const std::string& playerId) {
    return Constants::PLAYER_DATA_SAVE_KEY + ("_" + playerId);
}

/// Empty for anything but a save, such as the mark that nothing is unsent.
Shared<StrivixPlayer> ReadPlayer(std::string_view document) {
    const std::optional<StrivixPlayer> player = FromJsonText<StrivixPlayer>(document);
    return player ? New<StrivixPlayer>(*player) : nullptr;
}

}  // namespace

PlayfabLoginController::PlayfabLoginController(Ref<IInternetConnectionProvider> internetConnectionProvider,
                                               Ref<IPlayfabDataProvider> playfabDataProvider)
    : dataProvider(playfabDataProvider) {
    // The provider is asked for a fresh status and not kept. A null one costs an error in the log,
    // and construction goes on.
    if (internetConnectionProvider) {
        internetConnectionProvider->ForceUpdateStatus();
    } else {
        XDebug::LogError(
            "Error => Login wont check the internet connection status as internetconnectionprovider is null",
            Mask::Networking);
    }
}

std::string PlayfabLoginController::GetEditorDeviceUID() {
    return platform::Get().device.Info().uniqueId + kDeviceIdSuffix;
}

// Sends a login request of any type and joins the results into one path. The lambdas hold copies
// because the answer comes after the caller's arguments are gone; `user` is shared, so the record
// lives until then.
template <class Request>
void PlayfabLoginController::LogIn(const Request& request, Shared<StrivixPlayer> user, const std::string& loginType,
                                   bool logsError) {
    const auto onResult = [=, this](const protocol::LoginResult& result) {
        ProcessSuccessfulLogin(result, user, loginType);
    };
    const auto onError = [this, loginType, logsError](const protocol::Error& error) {
        if (logsError) XDebug::LogError("Error " + error.Report(), Mask::Networking);
        const std::string key = TextKeyOf(error.code);
        // Fills either the text or the key, not both: StorageFull gives ("",
        // SERVICE_STORAGE_FULL), while a code without a key of its own gives (error.message, "").
        OnFailedLogin.Raise(key.empty() ? error.message : "", key, loginType);
    };
    platform::Get().backend.Call(request, {this, onResult}, {this, onError});
}

void PlayfabLoginController::LoginWithEditor() {
    // With loginWithWildCard set, every device sends the same id and so shares one account;
    // otherwise the id comes from the device.
    const bool shared = controllerManager->getLoginController().As<LoginController>()->loginWithWildCard;
    const protocol::LoginWithCustomId request{.customId = shared ? kSharedLoginId : GetEditorDeviceUID(),
                                              .createAccount = true};
    LogIn(request, GeneralUtilities::getDummyPlayer(), Constants::LOGIN_TYPE_EDITOR);
}

void PlayfabLoginController::LoginWithGoogle(Shared<StrivixGoogleUser> user) {
    XDebug::Log("Logging in with Google as " + user->emailId, Mask::Networking);
    // Without an auth code, the login falls back on the id that LinkAccountWithCustomID() stored
    // on this device once the backend had accepted it.
    if (user->serverAuthCode.empty()) {
        const protocol::LoginWithCustomId request{.customId = dataProvider->GetString(Constants::GOOGLE_CUSTOM_ID_KEY)};
        // Its failure is no error of the game's: the failure's event takes the backend's message to the screen.
        return LogIn(request, user, Constants::LOGIN_TYPE_GOOGLE, /*logsError=*/false);
    }
    const protocol::LoginWithProvider request{
        .provider = IdentityKind::Google, .code = user->serverAuthCode, .createAccount = true};
    LogIn(request, user, Constants::LOGIN_TYPE_GOOGLE);
}

void PlayfabLoginController::LoginWithApple(Shared<StrivixAppleUser> user, bool directSignIn) {
    // Without directSignIn the address is probed first. If it is free, the method calls itself
    // with true, so the probe runs once and the second pass goes on to the request.
    if (!directSignIn) {
        const auto onProbed = [this, user](bool exists) {
            exists ? WarnOfExistingAccount(user) : LoginWithApple(user, true);
        };
        return IfEmailExistsOnPlayfab(user->emailId, {this, onProbed});
    }
    const protocol::LoginWithProvider request{
        .provider = IdentityKind::Apple, .code = user->idToken, .createAccount = true};
    LogIn(request, user, Constants::LOGIN_TYPE_APPLE);
}

void PlayfabLoginController::WarnOfExistingAccount(Shared<StrivixAppleUser> user) {
    AlertView::ShowPopupWithTwoOptions(Translate(LocalisationKeys::WARNING),
                                       Translate(LocalisationKeys::ID_ALREADY_LINKED),
                                       {this, [this] { isLinkingRequired = true; }},
                                       {this, [this, user] { LoginWithApple(user, /*directSignIn=*/true); }});
}

// Only the error tells: any but "no such account" counts as a taken address.
void PlayfabLoginController::IfEmailExistsOnPlayfab(const std::string& email, Callback<bool> callback) {
    const auto onLoggedIn = [callback] {
        // The probe has really logged in here, so its credentials must go before the callback
        // runs, or later calls would act for the probed account.
        platform::Get().backend.ForgetCredentials();
        callback(true);
    };
    const auto onError = [callback](const protocol::Error& error) {
        XDebug::Log(error.code, Mask::Networking);
        callback(error.code != protocol::ErrorCode::AccountNotFound);
    };
    platform::Get().backend.Call(protocol::LoginWithEmail{email, kProbePassword}, {this, onLoggedIn}, {this, onError});
}

void PlayfabLoginController::ProcessSuccessfulLogin(const protocol::LoginResult& result, Shared<StrivixPlayer> user,
                                                    const std::string& loginType) {
    XDebug::Log("Successfully logged in " + result.playerId, Mask::Networking);
    // Has to precede ChooseSave(), so that the record uploaded for a new account carries its id.
    user->playfabTitleId = result.playerId;
    PVPBackend::OnReceiveDisplayName(result.displayName);
    // With an unsent save on the device this raises OnSuccessfulLogin before it returns, so a
    // listener cannot count on the steps below, such as the stored login type, having been done.
    ChooseSave(result, user, loginType);
    dataProvider->GetPlayFabTime([](DateTime time) { ServerTime::Init(time); },
                                 [] { XDebug::Log("Timer Error ", Mask::Networking); });
    controllerManager->getAnalyticsDataController()->LogLoginSuccess(ToText(result.newlyCreated), loginType);

    // An editor login has no Google or Apple identity behind it, so the account is marked as still
    // to be linked.
    if (loginType == Constants::LOGIN_TYPE_EDITOR) isLinkingRequired = true;
    dataProvider->SetString(Constants::LOGIN_TYPE_KEY, loginType);
}

void PlayfabLoginController::ChooseSave(const protocol::LoginResult& result, Shared<StrivixPlayer> user,
                                        const std::string& loginType) {
    // Done for a new account too, although its result is not used there: another player's unsent
    // save is set aside before SetPlayerData() gets the new record.
    const Shared<StrivixPlayer> unsent = ClaimUnsentSave(result.playerId);
    if (result.newlyCreated) {
        const auto onSaved = [this, loginType](bool uploaded, Shared<StrivixPlayer> saved) {
            // The event's first argument is the upload's outcome, so a new account whose upload
            // failed is announced with false.
            OnSuccessfulLogin.Raise(uploaded, loginType, saved);
        };
        return dataProvider->SetPlayerData(user, {this, onSaved});
    }
    if (unsent) return ResumeWith(unsent, result.playerId, loginType);

    const auto onFetched = [this, playerId = result.playerId, loginType](bool success, Shared<StrivixPlayer> player) {
        // A failed fetch ends as a failed login with neither text nor key, although the backend
        // had accepted the login itself.
        success ? ResumeWith(player, playerId, loginType) : OnFailedLogin.Raise("", "", loginType);
    };
    dataProvider->GetPlayerData({this, onFetched});
}

// One device may see several accounts without a logout between them, as when it plays on a server and then alone.
// The other's unsent save must neither replace this account's nor be lost, so it waits under a key of its own.
Shared<StrivixPlayer> PlayfabLoginController::ClaimUnsentSave(const std::string& playerId) {
    const std::string stored = dataProvider->GetString(Constants::PLAYER_DATA_SAVE_KEY);
    if (const Shared<StrivixPlayer> player = ReadPlayer(stored)) {
        // A save without an id is taken as this account's. If the device holds a save of "B" when
        // "A" logs in, the ids differ and the save is copied to B's own key; when "B" next logs
        // in, the lines below bring it back.
        if (player->playfabTitleId.empty() || player->playfabTitleId == playerId) return player;
        dataProvider->SetString(SetAsideKey(player->playfabTitleId), stored);
    }
    const std::string setAside = dataProvider->GetString(SetAsideKey(playerId));
    if (setAside.empty()) return nullptr;
    // Written back before the other copy is deleted, so an interruption between the two steps
    // leaves a duplicate and not a loss.
    dataProvider->SetString(Constants::PLAYER_DATA_SAVE_KEY, setAside);
    dataProvider->DeleteKey(SetAsideKey(playerId));
    return ReadPlayer(setAside);
}

void PlayfabLoginController::ResumeWith(Shared<StrivixPlayer> player, const std::string& playerId,
                                        const std::string& loginType) {
    if (player->playfabTitleId.empty()) XDebug::LogError("User ID null.. Setting " + playerId, Mask::Networking);
    // Stamped in every case, so that the next ClaimUnsentSave() can tell whose save this is.
    player->playfabTitleId = playerId;
    // No callback is given: the login is announced without waiting for the outcome of the save.
    dataProvider->SetPlayerData(player);
    OnSuccessfulLogin.Raise(false, loginType, player);
}

}  // namespace strivix

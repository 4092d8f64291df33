#include "legacy/tools/registration_test.h"

#include "app/constants.h"
#include "app/records/strivix_player.h"
#include "app/ui/alert_view.h"
#include "engine/core/crypto.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/backend.h"
#include "platform/device.h"
#include "platform/services.h"
#include "protocol/data.h"

namespace strivix {
namespace {

// Settings of the build: see src/CMakeLists.txt.
constexpr char kProbePassword[] = STRIVIX_PROBE_PASSWORD;
constexpr char kDummyFirstName[] = "Dev";
constexpr char kDummyLastName[] = "Tester";
// Both alone open an account, so they are kept encrypted and never logged.
constexpr char kCustomIdKey[] = "customId";
constexpr char kTokenKey[] = "gToken";

platform::Backend& Backend() {
    return platform::Get().backend;
}

}  // namespace

ENGINE_COMPONENT(RegistrationTest);

void RegistrationTest::Describe(Description& description) {
    ENGINE_FIELDS(description, text, SigninButton, emailId);
    ENGINE_METHOD(description, OnLoginPressed);
    ENGINE_METHOD(description, SignInWithGoogle);
    ENGINE_METHOD(description, InitializeGooglePlay);
    ENGINE_METHOD(description, SignInWithGooglePlay);
    ENGINE_METHOD(description, SignInWithApple);
    ENGINE_METHOD(description, LinkAccountWithCustomID);
    ENGINE_METHOD(description, LoginWithEditor);
    ENGINE_METHOD(description, GetDataFromServer);
    ENGINE_METHOD(description, SendDummyDataToServer);
    ENGINE_METHOD(description, ExecuteCloudScript);
}

Routine RegistrationTest::Configure() {
    co_await NextFrame();
    configuration = {.webClientId = Constants::GOOGLE_CLIENT_ID, .requestIdToken = true};
}

std::string RegistrationTest::getToken(const std::string& token) {
    if (token.empty()) return SecurePreferences::GetString(kTokenKey);
    SecurePreferences::SetString(kTokenKey, token);
    return token;
}

void RegistrationTest::ShowLoginError(const protocol::Error& error) {
    LogInfo("Error {}", error.Report());
    AlertView::ShowPopupWithOneOption("error.logging.playfab", error.message);
}

void RegistrationTest::AfterLogin(const protocol::LoginResult& result, bool askForEmail) {
    if (text) text->SetText("Signed In as " + result.playerId);
    playfabId = result.playerId;
    if (SigninButton) SigninButton->SetInteractable(false);
    LogInfo("Fetching email address..");
    if (askForEmail && gamesAccount) LogInfo("Email received {}", gamesAccount->email);
    result.newlyCreated ? SendDummyDataToServer() : GetDataFromServer();
}

void RegistrationTest::SignInWithGoogle() {
    platform::SignIn& signIn = platform::Get().signIn;
    platform::SignInConfiguration active = configuration;
    active.useGameSignIn = false;
    active.requestIdToken = true;
    active.requestAuthCode = true;
    signIn.configuration = active;
    LogInfo("Calling Sign in");
    const auto onDone = [this](const platform::SignInResult& result) {
        if (result.status == platform::SignInResult::Status::Faulted) {
            const std::string message =
                result.error.empty() ? "Got Unexpected Exception?!?" : "Faulted " + result.error;
            LogInfo("{}", result.error.empty() ? message : "Got Error: " + message);
            return AlertView::ShowPopupWithOneOption("Error", message);
        }
        if (result.status == platform::SignInResult::Status::Cancelled) return LogInfo("Canceled");
        const platform::SignInAccount& account = result.account;
        AlertView::ShowPopupWithOneOption("Success", "Welcome: " + account.displayName + "!");
        const std::string token = getToken(account.serverAuthCode);
        LogInfo("An auth code arrived");
        if (account.serverAuthCode.empty()) {
            LogInfo("Logging in with the stored custom id");
            const protocol::LoginWithCustomId request{.customId = SecurePreferences::GetString(kCustomIdKey),
                                                      .createAccount = false};
            const auto onLoggedIn = [this](const protocol::LoginResult& login) {
                if (text) text->SetText("Signed In as " + login.playerId);
                playfabId = login.playerId;
                if (SigninButton) SigninButton->SetInteractable(false);
                GetDataFromServer();
            };
            Backend().Call(request, {this, onLoggedIn}, {this, &RegistrationTest::ShowLoginError});
        } else {
            const protocol::LoginWithProvider request{
                .provider = protocol::IdentityKind::Google, .code = token, .createAccount = true};
            Backend().Call(request, {this, [this](const protocol::LoginResult& login) { AfterLogin(login, false); }},
                           {this, &RegistrationTest::ShowLoginError});
        }
        LogInfo("Welcome: {}!", account.displayName);
    };
    signIn.Start({this, onDone});
}

void RegistrationTest::InitializeGooglePlay() {
    LogInfo("Beginning initialization");
    platform::Get().signIn.configuration = platform::SignInConfiguration{.webClientId = Constants::GOOGLE_CLIENT_ID,
                                                                         .useGameSignIn = true,
                                                                         .requestAuthCode = true,
                                                                         .requestEmail = true};
    LogInfo("Is google authenticated? {}", ToText(gamesAccount.has_value()));
}

void RegistrationTest::SignInWithGooglePlay() {
    const auto onDone = [this](const platform::SignInResult& result) {
        if (result.status != platform::SignInResult::Status::SignedIn) {
            if (text) text->SetText("fail");
            LogInfo("Google login failed");
            return AlertView::ShowPopupWithOneOption("Error logging in to Google", "Unable to sign in to google");
        }
        gamesAccount = result.account;
        if (text) text->SetText("Success");
        LogInfo("Player display name: {} \n Player user id: {}, \n Player", result.account.displayName,
                result.account.userId);
        LogInfo("Is playfab logged in? {}", ToText(Backend().IsLoggedIn()));
        const protocol::LoginWithProvider request{
            .provider = protocol::IdentityKind::Google, .code = result.account.serverAuthCode, .createAccount = true};
        const auto onError = [](const protocol::Error& error) {
            LogInfo("Error {}", error.Report());
            AlertView::ShowPopupWithOneOption("Error logging in to Playfab", error.message);
        };
        Backend().Call(request, {this, [this](const protocol::LoginResult& login) { AfterLogin(login, true); }},
                       {this, onError});
    };
    platform::Get().signIn.Start({this, onDone});
}

void RegistrationTest::LoginWithEditor() {
    const protocol::LoginWithCustomId request{.customId = platform::Get().device.Info().uniqueId,
                                              .createAccount = true};
    Backend().Call(request, {this, [this](const protocol::LoginResult& login) { AfterLogin(login, false); }},
                   {this, &RegistrationTest::ShowLoginError});
}

void RegistrationTest::GetDataFromServer() {
    if (!Backend().IsLoggedIn()) return;
    const auto onData = [](const protocol::DataResult& result) {
        const auto found = result.data.find(std::string(protocol::kSaveDataKey));
        if (found == result.data.end()) return AlertView::ShowPopupWithOneOption("playfab.error", "no.data.found");
        LogInfo("Data received \n {}", found->second);
    };
    const auto onError = [](const protocol::Error& error) {
        AlertView::ShowPopupWithOneOption("error.retreving.data", "error.retreving.details.playfab\n " + error.message);
    };
    Backend().Call(protocol::GetUserData{.keys = {std::string(protocol::kSaveDataKey)}, .playerId = playfabId},
                   {this, onData}, {this, onError});
}

void RegistrationTest::SendDummyDataToServer() {
    const platform::SignInAccount account = gamesAccount.value_or(platform::SignInAccount{});
    const StrivixPlayer player(kDummyFirstName, kDummyLastName, account.displayName, account.email, account.userId, "",
                               "");
    const std::string json = ToJsonText(player);
    LogInfo("Sending data: \n {}", json);
    if (!Backend().IsLoggedIn()) return;
    const protocol::UpdateUserData request{.data = {{std::string(protocol::kSaveDataKey), json}},
                                           .permission = protocol::DataPermission::Private};
    const auto onSaved = [request](const protocol::Done&) {
        AlertView::ShowPopupWithOneOption("success", "data.stored.log");
        LogInfo("Success data \n{}", ToJsonText(request));
    };
    const auto onError = [](const protocol::Error& error) {
        AlertView::ShowPopupWithOneOption("error.saving.data", "error.saving.details\n " + error.message);
    };
    Backend().Call(request, {this, onSaved}, {this, onError});
}

// Six hexadecimal digits would let anyone guess their way into the account: the id is as long as the game's own.
void RegistrationTest::LinkAccountWithCustomID() {
    const std::string customId = RandomHex(16);
    LogInfo("Custom Id generated");
    const auto onLinked = [customId](const protocol::Done&) {
        AlertView::ShowPopupWithOneOption("success", "custom.id.linked");
        SecurePreferences::SetString(kCustomIdKey, customId);
    };
    Backend().Call(protocol::LinkCustomId{.customId = customId}, {this, onLinked},
                   {this, &RegistrationTest::ShowLoginError});
}

void RegistrationTest::DoesEmailExist(const std::string& address, Callback<bool> callback) {
    const auto onLoggedIn = [callback](const protocol::LoginResult&) {
        Backend().ForgetCredentials();
        callback(true);
    };
    const auto onError = [this, callback](const protocol::Error& error) {
        LogInfo("{}", static_cast<int>(error.code));
        // Without an answer from the backend nothing is known of the address.
        if (error.code == protocol::ErrorCode::ConnectionFailure || error.code == protocol::ErrorCode::ServiceFailure) {
            return ShowLoginError(error);
        }
        callback(error.code != protocol::ErrorCode::AccountNotFound);
    };
    Backend().Call(protocol::LoginWithEmail{.email = address, .password = kProbePassword}, {this, onLoggedIn},
                   {this, onError});
}

void RegistrationTest::ExecuteCloudScript() {
    DoesEmailExist(emailId, {this, [](bool exists) {
                                 AlertView::ShowPopupWithOneOption(
                                     "result", exists ? "account.already.exist" : "account.does.not.exist");
                             }});
}

}  // namespace strivix

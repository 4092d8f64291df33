/*
 * Takes the game through its ways in and out: stored logins, the login screen, failures, logout,
 * linking and deletion. Most tests prepare the device or the backend, steer what the outside
 * services answer, and then look at which account and save the game ended up with. The stored
 * "loginType" decides how the next start signs in: "1" is Google, "2" is Apple and "3" is the
 * device. It and the unsent save under "playerData" have to be in place before the driver runs the
 * game through its loading.
 */
#include "app/i_scene_controller.h"
#include "app/localisation/i_localisation_provider.h"
#include "app/records/inbox.h"
#include "app/records/strivix_player.h"
#include "app/utilities/x_debug.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/text.h"
#include "services/login/i_login_controller.h"
#include "services/login/i_native_login_controller.h"
#include "services/login/playfab_login_controller.h"
#include "services/services_test.h"

namespace strivix {
namespace {

class LoginTest : public ServicesTest {
protected:
    static INativeLoginController& Native() { return *Hub().getLoginController()->getNativeLoginController(); }
    static IPlayfabLoginController& Backend() { return *Hub().getLoginController()->getPlayfabLoginController(); }
    static std::string PlayerId() { return Provider().GetPlayerDataFromCache()->playfabTitleId; }

    // Works only where the login screen is up or about to come, and returns with the chosen
    // account loaded.
    void LogInWith(const std::string& button) {
        Drive("until Login/Card\nwait 1\ntap Login/Card/" + button + "\nuntil-gone Login/Card");
        RunThroughLoading();
    }

    void LogOut() {
        // The second argument is what ends up in the log line of a logout, which a test below
        // looks for.
        Native().OnLogout("3", "4");
        Drive("until Login/Card");
    }
};

TEST_F(LoginTest, AnotherAccountsUnsentSaveIsNotTaken) {
    StartReturning(R"({"gameData": {"totalCoins": 40}})");
    // The richer save names another player than the one who logs in, so the backend's 40 coins
    // must win over its 9000.
    SecurePreferences::SetString("playerData", R"({"playfabTitleId": "OTHER", "gameData": {"totalCoins": 9000}})");
    RunThroughLoading();
    EXPECT_EQ(Provider().GetCoins(), 40);
}

TEST_F(LoginTest, AnUnsentSaveWaitsWhileAnotherAccountUsesTheDevice) {
    StartLoaded();
    Save().totalCoins = 321;
    // Uploads fail from here to the end of the test, so the 321 coins exist on the device alone.
    // Finding them again at the end proves that the Google account's stay did not overwrite them.
    Drive(R"(steer {"failing": ["UpdateUserData"], "signIn": "Accept"})");
    Provider().SetPlayerData();
    // Loading the Boot scene again runs the whole start anew while the device keeps what it has
    // stored.
    const auto startOverWith = [&](const std::string& loginType) {
        Provider().SetString("loginType", loginType);
        Hub().getSceneController()->LoadScene("Boot");
        Drive("until-scene Boot");
        RunThroughLoading();
    };
    startOverWith("1");
    EXPECT_EQ(Provider().GetCoins(), Constants::STARTING_COIN);
    startOverWith("3");
    EXPECT_EQ(Provider().GetCoins(), 321);
}

TEST_F(LoginTest, AnUnreadableStoredSaveFailsTheLoginRatherThanBeingReplaced) {
    // The coins are a text where a number belongs. Had the game gone on with a fresh save, it
    // would have left one under "playerData".
    StartReturning(R"({"gameData": {"totalCoins": "many"}})");
    Drive("until \"Error\" 5");
    EXPECT_FALSE(Provider().HasKey("playerData"));
}

TEST_F(LoginTest, AStoredTypeThatCannotLogInOpensTheLoginScreen) {
    StartReturning();
    // No login belongs to "5", so the start falls back to the login screen, from where the device
    // still finds the returning player.
    SecurePreferences::SetString("loginType", "5");
    LogInWith("Device");
    EXPECT_EQ(Provider().GetPlayerDataFromCache()->username, "Robin");
}

TEST_F(LoginTest, AStoredAppleLoginSignsInWithApple) {
    Start();
    SecurePreferences::SetString("loginType", "2");
    // The choice of an Apple ID comes up without a tap on the login screen, as the stored type
    // alone starts the sign-in.
    Drive("until \"Choose an Apple ID\"\ncheck-texts\ntap \"Sam Okafor\"");
    RunThroughLoading();
    EXPECT_EQ(Provider().GetPlayerDataFromCache()->emailId, "sam.okafor@localhost");
    EXPECT_EQ(Provider().GetString("loginType"), "2");
    const std::string apple = PlayerId();

    // The identity keeps its account, and the next start needs no choice.
    Hub().getSceneController()->LoadScene("Boot");
    Drive("until-scene Boot");
    RunThroughLoading();
    EXPECT_EQ(PlayerId(), apple);
}

/// A login that fails before the backend's texts have come: the alert is the only thing on the screen.
struct EarlyFailure {
    std::string_view name;
    std::string_view loginType;  ///< The one stored on the device.
    std::string_view outside;    ///< What goes wrong.
    std::string_view messageKey;

    // GoogleTest finds this by the argument's type and prints the name of a failing case instead
    // of its bytes.
    friend void PrintTo(const EarlyFailure& failure, std::ostream* out) { *out << failure.name; }
};

class EarlyFailureTest : public LoginTest, public testing::WithParamInterface<EarlyFailure> {};

TEST_P(EarlyFailureTest, ShowsTheGamesOwnTexts) {
    StartReturning();
    SecurePreferences::SetString("loginType", std::string(GetParam().loginType));
    XDebug::AddMask(Mask::Localization);
    // Declared before the sink that writes to it, so that it is still there when the sink goes.
    std::string warnings;
    const ScopedLogSink sink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings += line;
    });
    Drive(GetParam().outside);
    Drive("until \"Error\" 10\ncheck-texts");
    EXPECT_FALSE(Hub().getLocalisationProvider()->HasCopyDataForLanguage(Language::English));
    // The game's own texts stood in for the backend's, and the log says so.
    EXPECT_TRUE(Contains(warnings, "the texts of [error] are not loaded yet")) << warnings;
    // An empty key stands for a failure without a message of its own. There the general text must
    // be missing too.
    if (GetParam().messageKey.empty()) {
        Drive(R"(expect screen /labels lacks "Something went wrong")");
    } else {
        ExpectText(GetParam().messageKey);
    }
}

// Being offline reads differently by login: Google and Apple give "internet.not.connected", the
// device gives "offline".
INSTANTIATE_TEST_SUITE_P(
    LoginTest, EarlyFailureTest,
    testing::Values(EarlyFailure{"GoogleCancelled", "1", R"(steer {"signIn": "Cancel"})", "login.cancelled.by.user"},
                    EarlyFailure{"GoogleOffline", "1", "network off", "internet.not.connected"},
                    EarlyFailure{"AppleCancelled", "2", R"(steer {"signIn": "Cancel"})", "login.cancelled.by.user"},
                    EarlyFailure{"AppleFails", "2", R"(steer {"signIn": "Fail"})", "apple.signin.error"},
                    EarlyFailure{"AppleOffline", "2", "network off", "internet.not.connected"},
                    EarlyFailure{"DeviceOffline", "3", "network off", "offline"},
                    // A new player among too many behind one address, or while the service's disk is down to the room
                    // that it keeps for those who have played longer.
                    EarlyFailure{"TooManyNewAccounts", "3",
                                 R"(steer {"refusals": {"LoginWithCustomId": "TooManyNewAccounts"}})",
                                 "too.many.new.accounts"},
                    EarlyFailure{"StorageFull", "3", R"(steer {"refusals": {"LoginWithCustomId": "StorageFull"}})",
                                 "service.storage.full"},
                    // The backend's login went through, and then the save could not be read: only "Error" says so.
                    EarlyFailure{"SaveUnread", "3", R"(steer {"failing": ["GetUserData"]})", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginTest, WithoutTheStatusFileOnlyTheDeviceSignsIn) {
    Start();
    Drive(R"(steer {"statuses": {"status.txt": 404}})");
    // The second of waiting gives the other buttons time to appear, so that their absence means
    // something.
    Drive("until Login/Card/Device\nwait 1\nexpect screen /controls lacks \"Login/Card/Google\"");
    Drive("expect screen /controls lacks \"Login/Card/Apple\"\ntap Login/Card/Device\nuntil-gone Login/Card");
}

TEST_F(LoginTest, OfflineItOffersToTryAgain) {
    StartReturning();
    Drive("network off\nwait 3");
    ExpectText("offline");
    // The network has to be back before the tap, since "OK" starts the next attempt at once.
    Drive("network on\ntap \"OK\"");
    RunThroughLoading();
    EXPECT_EQ(Provider().GetCurrentLevelNo(), 2);
}

TEST_F(LoginTest, LogoutWipesTheDeviceAndTheNextAccountStartsAfresh) {
    StartReturning();
    // The inbox message is stored for the returning player's own account, so that the first login
    // brings support data that the logout has to clear.
    Outside().EmbeddedService()->SetUserData(
        Outside().SeedReturningPlayer([](auto&) { return R"({"username": "Robin"})"; }), "userSupportData",
        R"({"inboxes": [{"messageId": 7}]})");
    RunThroughLoading();
    ASSERT_EQ(Provider().GetInboxesSupportData().size(), 1);
    const std::string first = PlayerId();
    // One value of each kind: the email outlives the logout, while the plain preference and the
    // stored login type must go.
    Provider().SetString("email", "kept@example.org");
    Preferences::SetInt("plain", 1);

    LogOut();
    EXPECT_EQ(Provider().GetString("email"), "kept@example.org");
    EXPECT_FALSE(Provider().HasKey("loginType") || Preferences::HasKey("plain"));

    Drive(R"(steer {"signIn": "Accept"})");
    LogInWith("Google");
    EXPECT_NE(PlayerId(), first);
    EXPECT_EQ(Provider().GetString("loginType"), "1");
    EXPECT_NE(Provider().GetPlayerDataFromCache()->emailId, "");
    // The inbox of the first account would still be here if the logout had cleared only what is
    // stored and not what is held in memory.
    EXPECT_TRUE(Provider().GetInboxesSupportData().empty());
}

TEST_F(LoginTest, TheLogSaysWhatEachLogoutAndFailedLoginIs) {
    std::string log;
    const ScopedLogSink sink([&](LogLevel, std::string_view line) { log += std::string(line) + "\n"; });
    XDebug::AddMask(Mask::Game | Mask::Networking);
    constexpr char kLogout[] = "Successful logout out with logout arguments";
    Start();
    LogInWith("Device");
    log.clear();
    // Without a second argument the logout must not claim success in the log; LogOut below passes
    // one, and its line ends with that "4".
    Native().OnLogout("3");
    Drive("until Login/Card");
    EXPECT_FALSE(Contains(log, kLogout)) << log;
    LogInWith("Device");
    LogOut();
    EXPECT_TRUE(Contains(log, std::string(kLogout) + " 4")) << log;

    // A Google sign-in without a code tries the account's custom id, which this device has none of.
    log.clear();
    int failures = 0;
    const Ref<Object> listener = Object::Create("Listener");
    Backend().OnFailedLogin.Add(listener,
                                [&](const std::string&, const std::string&, const std::string&) { ++failures; });
    Backend().LoginWithGoogle(New<StrivixGoogleUser>());
    Drive("wait 0.5");
    // The handler counts into a local variable, so its listener must be gone before the test
    // returns.
    listener->Destroy();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(Contains(log, "Error ")) << log;
}

TEST_F(LoginTest, AFailedLoginsRetryStepsAsideOnceAnotherLoginGetsThrough) {
    // The Google sign-in is cancelled and the player picks the device while the failed attempt is about to offer a
    // retry. Answering that offer later must leave the device account that is loading in place.
    Start();
    Drive(R"(steer {"signIn": "Cancel"})");
    // Nothing waits between the two taps, so the device login begins while the cancelled one is
    // still being dealt with.
    Drive("until Login/Card\nwait 1\ntap Login/Card/Google\ntap Login/Card/Device");
    // From now on a Google sign-in would succeed. If the old offer still retried it, the stored
    // type would end up as "1" instead of "3".
    Drive(R"(steer {"signIn": "Accept"})");
    // The offer may or may not be on the screen by now, and the outcome has to be the same.
    Drive("wait 1.5\ntap-if \"OK\"");
    RunThroughLoading();
    EXPECT_EQ(Provider().GetString("loginType"), "3");
    // One filled list of stars is enough to show that the device account's save was really loaded.
    EXPECT_FALSE(Save().inventoryStars.empty() && Save().selectedStars.empty());
}

TEST_F(LoginTest, AnIdentityThatIsTakenLinksOnlyByForce) {
    Start();
    Drive(R"(steer {"signIn": "Accept"})");
    LogInWith("Google");
    LogOut();
    // The Google identity now belongs to the first account, and the device signs in to another
    // one, which then asks for that identity.
    LogInWith("Device");

    std::vector<std::pair<bool, std::string>> answers;
    for (const bool force : {false, true}) {
        Native().LoginWithGoogle(
            /*link=*/true,
            {kNoOwner, [&](bool linked, const std::string& message) { answers.emplace_back(linked, message); }}, force);
        Drive("wait 0.5");
    }
    // Each call answers exactly once. Unforced, the link is refused with "link" as its message;
    // forced, the identity moves over and the message is empty.
    EXPECT_EQ(answers, (decltype(answers){{false, "link"}, {true, ""}}));
}

TEST_F(LoginTest, DeletionUnlinksOnlyOnceTheBlankedSaveIsStored) {
    StartLoaded(R"({"emailId": "robin@example.org"})");
    const std::string deleted = PlayerId();
    // The blanked save cannot be stored, so the deletion has to stop there, with the session and
    // the account's way in left as they were.
    Drive(R"(steer {"failing": ["UpdateUserData"]})");
    Backend().DeleteAccount("3");
    ExpectText("unable.to.delete.account");
    EXPECT_TRUE(Outside().backend.IsLoggedIn());

    Drive("tap \"OK\"\nsteer {\"failing\": []}\nwait 1");
    Backend().DeleteAccount("3");
    LogInWith("Device");
    // The same device gets a new account, which shows that it was unlinked from the deleted one.
    EXPECT_NE(PlayerId(), deleted);
}

TEST_F(LoginTest, NoCredentialReachesTheLog) {
    std::string log;
    const ScopedLogSink sink([&](LogLevel, std::string_view line) { log += line; });
    // With every channel open, a line that normally stays hidden would be caught as well.
    for (const Mask channel : EnumValues<Mask>()) XDebug::AddMask(channel);
    Start();
    LogInWith("Device");
    // The player's id must be there: it shows that the sink does hear the login, without which the
    // next check would prove nothing.
    EXPECT_TRUE(Contains(log, PlayerId()));
    EXPECT_FALSE(Contains(log, Outside().device.Info().uniqueId));

    // An account that signs in with Google has room for a custom id.
    LogOut();
    Drive(R"(steer {"signIn": "Accept"})");
    LogInWith("Google");
    bool linked = false;
    dynamic_cast<PlayfabLoginController&>(Backend()).LinkAccountWithCustomID(true,
                                                                             {kNoOwner, [&](bool ok) { linked = ok; }});
    Drive("wait 0.5");
    ASSERT_TRUE(linked);
    const std::string customId = Provider().GetString("customId");
    // Both parts must be false: an id was stored, and the log does not hold it. The last check
    // makes sure that it is not among the plain preferences either.
    EXPECT_FALSE(customId.empty() || Contains(log, customId));
    EXPECT_FALSE(Preferences::HasKey("customId"));
}

}  // namespace
}  // namespace strivix

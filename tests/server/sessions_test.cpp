// How long a session lasts, and what it takes to change the ways into an account.
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "server/game_service.h"
#include "support/service_caller.h"

namespace strivix::server {
namespace {

using namespace protocol;
using testing::HasSubstr;

constexpr double kMinute = 60;

class SessionsTest : public testing::Test {
protected:
    ServiceCaller LogIn(const std::string& customId) { return ServiceCaller::LoggedIn(service, customId); }
    ServiceCaller LogInByEmail(const std::string& email, const std::string& password) {
        const LoginResult login = ServiceCaller{service}.Call(LoginWithEmail{email, password});
        return {service, login.sessionToken, login.playerId};
    }

    /// What a read of the caller's data answers: 200, or 401 once the session has ended.
    static int Status(const ServiceCaller& caller) { return caller.Send(GetUserData{.keys = {"save"}}).status; }

    /// The refusal's message, or "" if the request is answered.
    template <Operation Request>
    static std::string Refused(const ServiceCaller& caller, const Request& request) {
        const HttpResponse response = caller.Send(request);
        if (response.Ok()) return "";
        const Error error = engine::FromJsonText<Error>(response.body).value_or(Error());
        return fmt::format("{} {}", error.name, error.message);
    }

    engine::TemporaryFolder folder;
    engine::VirtualClock clock;
    GameService service{{.dataFolder = folder / "data", .clock = &clock}};
};

TEST_F(SessionsTest, EndsAfterAnHourWithoutUseAndADayInAll) {
    const ServiceCaller player = LogIn("device");
    for (int use = 0; use < 3; ++use) {
        clock.Advance(55 * kMinute);
        EXPECT_EQ(Status(player), kHttpOk) << "after " << use + 1 << " uses";
    }
    clock.Advance(61 * kMinute);
    EXPECT_EQ(Status(player), kHttpUnauthorized);
    EXPECT_THAT(Refused(player, GetTime{}), HasSubstr("The session has ended. Log in again."));

    // However often it is used.
    const ServiceCaller busy = LogIn("device");
    for (double played = 0; played < 24 * 60 * kMinute; played += 50 * kMinute) {
        EXPECT_EQ(Status(busy), kHttpOk) << played / 60 << " minutes in";
        clock.Advance(50 * kMinute);
    }
    EXPECT_EQ(Status(busy), kHttpUnauthorized);
    EXPECT_EQ(Status(LogIn("device")), kHttpOk);
}

// A password set, changed or removed, and a custom id taken by force, end the sessions that the old ways began.
TEST_F(SessionsTest, ChangingTheWaysInEndsEveryOtherSession) {
    const ServiceCaller phone = LogIn("phone");
    const ServiceCaller tablet = LogIn("phone");
    phone.Call(LinkEmail{"ana@example.org", "first password"});
    EXPECT_EQ(Status(tablet), kHttpUnauthorized);
    EXPECT_EQ(Status(phone), kHttpOk);

    const ServiceCaller thief = LogInByEmail("ana@example.org", "first password");
    phone.Call(Unlink{IdentityKind::Email});
    phone.Call(LinkEmail{"ana@example.org", "second password"});
    EXPECT_EQ(Status(thief), kHttpUnauthorized);
    EXPECT_EQ(ServiceCaller{service}.Send(LoginWithEmail{"ana@example.org", "first password"}).status,
              kHttpUnauthorized);
    EXPECT_EQ(Status(LogInByEmail("ana@example.org", "second password")), kHttpOk);

    const ServiceCaller other = LogIn("other device");
    other.Call(LinkCustomId{"phone", true});
    EXPECT_EQ(Status(phone), kHttpUnauthorized) << "the account that lost its custom id";
    EXPECT_EQ(Status(other), kHttpOk);
}

// Every change of the ways in asks for proof of one that the account has, however fresh the session: a token alone,
// a custom id or provider's code that opens another account, and a wrong or empty password prove nothing, and change
// nothing. A password given wrong counts as a guess at the account.
TEST_F(SessionsTest, ChangingTheWaysInAsksForProofOfOneThatTheAccountHas) {
    constexpr std::string_view kUnproven =
        "NotAllowed Changing the ways into this account needs proof of one that it has: its custom id or its password.";
    GameService trusting{{.dataFolder = folder / "trusting", .clock = &clock, .trustsLocalSignIn = true}};
    const ServiceCaller device = ServiceCaller::LoggedIn(trusting, "device");
    device.Call(LinkEmail{"ana@example.org", "a password"});
    ServiceCaller::LoggedIn(trusting, "someone else");
    ServiceCaller{trusting}.Call(LoginWithProvider{.code = "local:someone else", .createAccount = true});

    const std::vector<std::pair<Proof, std::string>> unproven = {
        {{}, std::string(kUnproven)},
        {{IdentityKind::CustomId, "someone else"}, std::string(kUnproven)},
        {{IdentityKind::Google, "local:someone else"}, std::string(kUnproven)},
        {{IdentityKind::Email, "a guess"}, "WrongPassword The password is wrong."},
    };
    for (const auto& [proof, refusal] : unproven) {
        const ServiceCaller holder{trusting, device.token, device.playerId, proof};
        EXPECT_EQ(Refused(holder, LinkCustomId{"the holder's"}), refusal) << proof.secret;
        EXPECT_EQ(Refused(holder, LinkProvider{.code = "local:the holder's"}), refusal) << proof.secret;
        EXPECT_EQ(Refused(holder, Unlink{IdentityKind::Email}), refusal) << proof.secret;
        EXPECT_EQ(Refused(holder, Unlink{IdentityKind::CustomId}), refusal) << proof.secret;
    }
    const ServiceCaller holder{trusting, device.token, device.playerId};
    EXPECT_EQ(Refused(holder, LinkCustomId{"the holder's", true}), kUnproven);
    EXPECT_EQ(ServiceCaller{trusting}.Send(LoginWithCustomId{"the holder's"}).status, kHttpNotFound);
    const AccountInfo info = device.Call(GetAccountInfo{});
    EXPECT_TRUE(info.customIdLinked && !info.googleLinked && info.email == "ana@example.org");

    // An old session proves a way in as well as a fresh one, by the custom id or by the password.
    clock.Advance(50 * kMinute);
    const ServiceCaller byPassword{trusting, device.token, device.playerId, {IdentityKind::Email, "a password"}};
    byPassword.Call(LinkProvider{.code = "local:ana"});
    byPassword.Call(Unlink{IdentityKind::CustomId});
    EXPECT_EQ(Refused(device, LinkCustomId{"a new device"}), kUnproven) << "the custom id is no longer a way in";
    const ServiceCaller byGoogle{trusting, device.token, device.playerId, {IdentityKind::Google, "local:ana"}};
    byGoogle.Call(LinkCustomId{"a new device"});
    EXPECT_EQ(ServiceCaller{trusting}.Call(LoginWithCustomId{"a new device"}).playerId, device.playerId);
}

// An account whose only way in is its e-mail and password keeps it: unlinking the e-mail is refused and changes
// nothing, and the password is changed in place instead, which ends the account's other sessions.
TEST_F(SessionsTest, AnAccountKeepsItsLastWayInAndChangesItsPasswordInPlace) {
    const ServiceCaller device = LogIn("device");
    device.Call(LinkEmail{"ana@example.org", "first password"});
    const ServiceCaller owner{service, device.token, device.playerId, {IdentityKind::Email, "first password"}};
    owner.Call(Unlink{IdentityKind::CustomId});
    EXPECT_EQ(Refused(owner, Unlink{IdentityKind::Email}),
              "NotAllowed It is this account's last way in: link another before removing it.");
    EXPECT_EQ(owner.Call(GetAccountInfo{}).email, "ana@example.org");
    const ServiceCaller laptop = LogInByEmail("ana@example.org", "first password");
    EXPECT_THAT(Refused(owner, LinkEmail{"another@example.org", "a password"}), HasSubstr("AccountAlreadyLinked"));

    owner.Call(LinkEmail{"Ana@example.org", "second password", "Ana"});
    EXPECT_EQ(Status(laptop), kHttpUnauthorized);
    EXPECT_EQ(Status(owner), kHttpOk) << "the session that made the change";
    EXPECT_EQ(ServiceCaller{service}.Send(LoginWithEmail{"ana@example.org", "first password"}).status,
              kHttpUnauthorized);
    const ServiceCaller again = LogInByEmail("ana@example.org", "second password");
    EXPECT_EQ(again.playerId, device.playerId);
    const AccountInfo info = again.Call(GetAccountInfo{});
    EXPECT_EQ(info.email, "ana@example.org");
    EXPECT_EQ(info.username, "Ana");
}

// Where no provider's code is believed, none proves a way in.
TEST_F(SessionsTest, AProvidersCodeProvesNothingWhereNoneIsBelieved) {
    const ServiceCaller device = LogIn("device");
    const ServiceCaller holder{service, device.token, device.playerId, {IdentityKind::Google, "local:device"}};
    EXPECT_THAT(Refused(holder, LinkEmail{"ana@example.org", "a password"}), HasSubstr("ProviderUnavailable"));
}

}  // namespace
}  // namespace strivix::server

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

// An old session changes only the way in that began it, and removes no last way in, until it logs in again.
TEST_F(SessionsTest, AnOldSessionMustLogInAgainToChangeOtherWaysIn) {
    constexpr std::string_view kLogInAgain = "NotAuthenticated Log in again to change the ways into this account.";
    const ServiceCaller device = LogIn("device");
    device.Call(LinkEmail{"ana@example.org", "a password"});
    clock.Advance(11 * kMinute);
    EXPECT_EQ(Refused(device, Unlink{IdentityKind::Email}), kLogInAgain);
    EXPECT_EQ(Refused(device, LinkEmail{"bea@example.org", "a password"}), kLogInAgain);
    EXPECT_EQ(Refused(device, LinkCustomId{"another device", true}), "") << "the way that began the session";

    const ServiceCaller byEmail = LogInByEmail("ana@example.org", "a password");
    clock.Advance(11 * kMinute);
    EXPECT_EQ(Refused(byEmail, Unlink{IdentityKind::CustomId}), kLogInAgain);
    EXPECT_EQ(Refused(byEmail, Unlink{IdentityKind::Email}), "");
    EXPECT_TRUE(Refused(byEmail, GetAccountInfo{}).empty());

    // The custom id is all that is left: a token alone, of any age, cannot remove it.
    const ServiceCaller last = LogIn("another device");
    clock.Advance(11 * kMinute);
    EXPECT_EQ(Refused(last, Unlink{IdentityKind::CustomId}), kLogInAgain);
    EXPECT_EQ(Refused(LogIn("another device"), Unlink{IdentityKind::CustomId}), "");
}

}  // namespace
}  // namespace strivix::server

// What strangers do to players' logins and sessions on a public strivix-server over TLS. Loopback is all of 127/8, so
// each address of 127.0.x.y plays a machine of its own; the players set up their accounts from 127.0.0.1.
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/client/http_connection.h"
#include "processes/server_process.h"
#include "support/service_caller.h"

namespace strivix {
namespace {

using namespace protocol;
using platform::HttpConnection;
using namespace std::chrono_literals;

constexpr std::string_view kOwnerEmail = "owner@example.org";
constexpr std::string_view kOwnerPassword = "the owner's own";

ErrorCode CodeOf(const HttpResponse& response) {
    return engine::FromJsonText<Error>(response.body).value_or(Error()).code;
}

class ServerLoginsTest : public testing::Test {
protected:
    ServerLoginsTest() : certificate(folder.Location()), server(Arguments()), home(From("127.0.0.1")) {}

    std::vector<std::string> Arguments() const {
        std::vector<std::string> arguments{"--data", folder / "data"};
        std::ranges::copy(certificate.Arguments(), std::back_inserter(arguments));
        return arguments;
    }

    /// A machine of its own at `address`, which stays connected between its requests.
    HttpConnection From(const std::string& address) const {
        return HttpConnection({server.Url(), certificate.certificate, address});
    }

    /// The owner's account, with a password, made from 127.0.0.1.
    ServiceCaller MakeOwner() {
        const ServiceCaller owner = ServiceCaller::LoggedIn(home, "owner's device");
        owner.Call(LinkEmail{std::string(kOwnerEmail), std::string(kOwnerPassword)});
        return owner;
    }

    /// A login with the owner's e-mail, refused or not, but never put off because the passwords' threads are busy.
    static HttpResponse LogInAsOwner(HttpConnection& machine, std::string_view password) {
        for (const auto until = std::chrono::steady_clock::now() + 20s;; std::this_thread::sleep_for(50ms)) {
            HttpResponse response =
                ServiceCaller{machine}.Send(LoginWithEmail{std::string(kOwnerEmail), std::string(password)});
            if (CodeOf(response) != ErrorCode::ServiceBusy || std::chrono::steady_clock::now() > until) return response;
        }
    }

    engine::TemporaryFolder folder;
    TestCertificate certificate;
    ServerProcess server;
    HttpConnection home;
};

// A stranger guesses past the pace of one address at an account and goes on guessing; the owner, from a machine of
// their own that has never logged in before, is let in every time.
TEST_F(ServerLoginsTest, AGuesserAtOneAddressKeepsNoOwnerOutAtAnother) {
    MakeOwner();
    HttpConnection stranger = From("127.0.3.1");
    HttpConnection owner = From("127.0.3.2");
    std::vector<ErrorCode> guesses;
    for (int guess = 0; guess < 8; ++guess) guesses.push_back(CodeOf(LogInAsOwner(stranger, "a guess")));
    EXPECT_EQ(guesses.back(), ErrorCode::TooManyAttempts) << "the stranger was never slowed";
    for (int login = 0; login < 3; ++login) {
        const HttpResponse answer = LogInAsOwner(owner, kOwnerPassword);
        EXPECT_TRUE(answer.Ok()) << answer.body;
        EXPECT_EQ(CodeOf(LogInAsOwner(stranger, "a guess")), ErrorCode::TooManyAttempts);
    }
}

// Very many addresses guess at one account, each within its own pace: the account then slows every address but those
// that its owner has logged in from before.
TEST_F(ServerLoginsTest, VeryManyGuessersSlowAnAccountForAllButItsOwnersMachines) {
    constexpr int kGuessers = 30;
    constexpr int kGuessesEach = 5;
    constexpr int kThreads = 3;
    MakeOwner();
    HttpConnection usual = From("127.0.3.2");
    ASSERT_TRUE(LogInAsOwner(usual, kOwnerPassword).Ok());

    std::atomic<int> wrong = 0;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] {
                for (int guesser = thread; guesser < kGuessers; guesser += kThreads) {
                    HttpConnection machine = From(fmt::format("127.0.4.{}", 1 + guesser));
                    for (int guess = 0; guess < kGuessesEach; ++guess) {
                        wrong += CodeOf(LogInAsOwner(machine, "a guess")) == ErrorCode::WrongPassword;
                    }
                }
            });
        }
    }
    EXPECT_GE(wrong, 100) << "the guessers were slowed as one address would be";
    HttpConnection elsewhere = From("127.0.3.3");
    EXPECT_EQ(CodeOf(LogInAsOwner(elsewhere, kOwnerPassword)), ErrorCode::TooManyAttempts);
    const HttpResponse answer = LogInAsOwner(usual, kOwnerPassword);
    EXPECT_TRUE(answer.Ok()) << answer.body;
}

// A password changed, as its owner would change it on fearing a thief, ends the sessions that the old one began.
TEST_F(ServerLoginsTest, ASessionBegunBeforeAPasswordChangeEndsWithIt) {
    const ServiceCaller owner = MakeOwner();
    HttpConnection laptop = From("127.0.3.5");
    const LoginResult before =
        ServiceCaller{laptop}.Call(LoginWithEmail{std::string(kOwnerEmail), std::string(kOwnerPassword)});
    const ServiceCaller old{laptop, before.sessionToken, before.playerId};
    EXPECT_EQ(old.Send(GetUserData{}).status, kHttpOk);

    owner.Call(Unlink{IdentityKind::Email});
    owner.Call(LinkEmail{std::string(kOwnerEmail), "a new password"});
    EXPECT_EQ(old.Send(GetUserData{}).status, kHttpUnauthorized);
    EXPECT_EQ(CodeOf(old.Send(UpdateUserData{.data = {{"save", "the thief's"}}})), ErrorCode::NotAuthenticated);
    EXPECT_EQ(owner.Send(GetUserData{}).status, kHttpOk) << "the session that made the change";
    EXPECT_EQ(CodeOf(LogInAsOwner(laptop, kOwnerPassword)), ErrorCode::WrongPassword);
    EXPECT_TRUE(LogInAsOwner(laptop, "a new password").Ok());
}

// A thief at another machine who holds only the owner's session token, a minute after the owner's login, tries to give
// themselves a way in and to take the owner's: every step is refused, and the owner's device still opens the account.
TEST_F(ServerLoginsTest, ATokenAloneGivesItsHolderNoWayIn) {
    const ServiceCaller owner = ServiceCaller::LoggedIn(home, "owner's device");
    HttpConnection elsewhere = From("127.0.3.6");
    const ServiceCaller thief{elsewhere, owner.token, owner.playerId};
    const std::string thiefEmail = "thief@example.org";
    EXPECT_EQ(CodeOf(thief.Send(LinkEmail{thiefEmail, "the thief's own"})), ErrorCode::NotAllowed);
    EXPECT_EQ(CodeOf(ServiceCaller{elsewhere}.Send(LoginWithEmail{thiefEmail, "the thief's own"})),
              ErrorCode::AccountNotFound);
    EXPECT_EQ(CodeOf(thief.Send(LinkCustomId{"the thief's device", true})), ErrorCode::NotAllowed);
    EXPECT_EQ(CodeOf(thief.Send(Unlink{IdentityKind::CustomId})), ErrorCode::NotAllowed);
    const ServiceCaller guessing{elsewhere, owner.token, owner.playerId, {IdentityKind::Email, "a guess"}};
    EXPECT_EQ(CodeOf(guessing.Send(LinkEmail{thiefEmail, "the thief's own"})), ErrorCode::NotAllowed)
        << "an account without a password takes none";
    EXPECT_EQ(thief.Send(GetUserData{}).status, kHttpOk) << "the token still reads what it may";

    const LoginResult again = ServiceCaller{home}.Call(LoginWithCustomId{"owner's device"});
    EXPECT_EQ(again.playerId, owner.playerId);
    const ServiceCaller back{home, again.sessionToken};
    EXPECT_EQ(back.Call(GetAccountInfo{}).email, "");

    // Once the owner has a password, a thief's guesses at it are counted as a login's would be.
    owner.Call(LinkEmail{std::string(kOwnerEmail), std::string(kOwnerPassword)});
    std::vector<ErrorCode> guesses;
    for (int guess = 0; guess < 8; ++guess) guesses.push_back(CodeOf(guessing.Send(Unlink{IdentityKind::CustomId})));
    EXPECT_EQ(guesses.front(), ErrorCode::WrongPassword);
    EXPECT_EQ(guesses.back(), ErrorCode::TooManyAttempts);
    EXPECT_EQ(ServiceCaller{home}.Call(LoginWithCustomId{"owner's device"}).playerId, owner.playerId);
}

// Two hundred players, each at an address of its own, log in to their own accounts with their right passwords without
// pause, more than the passwords' threads can check. Players who come to log in, one at a time, each from a machine
// that has had no turn lately, are let in within two seconds, every one; on a machine so slow that a login takes more
// than a fifth of that with nobody else asking, within five such logins, which is still less than a wait behind the
// flood's queue would take.
TEST_F(ServerLoginsTest, RightPasswordsFromTwoHundredAddressesKeepNoPlayerOut) {
    constexpr int kFlooders = 200;
    constexpr int kPlayers = 10;
    constexpr int kQuietLogins = 3;
    constexpr int kLoginsOfPatience = 5;
    const auto email = [](std::string_view who, int n) { return fmt::format("{}{}@example.org", who, n); };
    {
        std::vector<std::jthread> linking;
        for (int thread = 0; thread < 4; ++thread) {
            linking.emplace_back([&, thread] {
                // A machine for each quarter of them, since one address makes only so many accounts in an hour.
                HttpConnection connection = From(fmt::format("127.0.0.{}", 101 + thread));
                for (int n = thread; n < kFlooders + kPlayers; n += 4) {
                    const std::string address = n < kFlooders ? email("flooder", n) : email("player", n - kFlooders);
                    ServiceCaller::LoggedIn(connection, address).Call(LinkEmail{address, "the right one"});
                }
            });
        }
    }

    // A player's login with nobody else asking, on this machine as it is now.
    std::chrono::steady_clock::duration quiet{};
    for (int login = 0; login < kQuietLogins; ++login) {
        HttpConnection machine = From(fmt::format("127.0.21.{}", 1 + login));
        machine.Send({.path = std::string(kHealthPath)});
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(ServiceCaller{machine}.Send(LoginWithEmail{email("player", login), "the right one"}).Ok());
        quiet = std::max(quiet, std::chrono::steady_clock::now() - start);
    }
    const auto patience = std::max<std::chrono::steady_clock::duration>(2s, kLoginsOfPatience * quiet);

    std::atomic<bool> flooding = true;
    std::atomic<int> floodLogins = 0, floodBusy = 0, answered = 0;
    std::vector<std::jthread> flooders;
    for (int n = 0; n < kFlooders; ++n) {
        flooders.emplace_back([&, n] {
            HttpConnection machine = From(fmt::format("127.0.{}.{}", 10 + n / 250, 1 + n % 250));
            for (bool first = true; flooding; first = false) {
                const HttpResponse answer =
                    ServiceCaller{machine}.Send(LoginWithEmail{email("flooder", n), "the right one"});
                answer.Ok() ? ++floodLogins : floodBusy += CodeOf(answer) == ErrorCode::ServiceBusy;
                answered += first;
            }
        });
    }
    // Once each flooder has connected and been answered, as a flood that has begun before the players came.
    while (answered < kFlooders || floodBusy < kFlooders) std::this_thread::sleep_for(50ms);

    std::vector<std::string> refused;
    for (int player = 0; player < kPlayers; ++player) {
        HttpConnection machine = From(fmt::format("127.0.20.{}", 1 + player));
        machine.Send({.path = std::string(kHealthPath)});  // Connecting is not what is measured.
        const auto start = std::chrono::steady_clock::now();
        const HttpResponse answer =
            ServiceCaller{machine}.Send(LoginWithEmail{email("player", player), "the right one"});
        const auto took = std::chrono::steady_clock::now() - start;
        if (!answer.Ok() || took > patience) {
            refused.push_back(fmt::format("{} after {} ms", answer.body,
                                          std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
        }
        std::this_thread::sleep_for(200ms);
    }
    const int busyDuring = floodBusy;
    flooding = false;
    EXPECT_THAT(refused, testing::IsEmpty())
        << "of " << kPlayers << " players, beside quiet logins of at most "
        << std::chrono::duration_cast<std::chrono::milliseconds>(quiet).count() << " ms";
    EXPECT_GT(busyDuring, kFlooders) << "the passwords' threads were never full, so this tested nothing";
    EXPECT_GT(floodLogins, 0);
}

}  // namespace
}  // namespace strivix

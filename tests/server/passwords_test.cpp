#include <gmock/gmock.h>

#include <atomic>
#include <latch>
#include <thread>

#include "engine/core/clock.h"
#include "server/game_service.h"
#include "server/guesses.h"
#include "server/passwords.h"
#include "support/service_caller.h"

namespace strivix::server {
namespace {

using namespace protocol;

ErrorCode CodeOf(const Refusal& refusal) {
    return refusal.GetError().code;
}

TEST(GuessLimiterTest, EachAddressGuessesAtItsOwnPaceAtEachAccountAndAtAll) {
    GuessLimiter guesses({.perAccountAndAddress = {.burst = 2, .secondsPerGuess = 10},
                          .perAddress = {.burst = 3, .secondsPerGuess = 5},
                          .perAccount = {.burst = 4, .secondsPerGuess = 30}});
    const auto refusal = [&](std::string_view account, std::string_view address, double now,
                             bool known = false) -> std::string {
        try {
            guesses.Take(account, address, known, now);
            return "";
        } catch (const Refusal& refused) {
            EXPECT_EQ(CodeOf(refused), ErrorCode::TooManyAttempts);
            return refused.GetError().message;
        }
    };
    EXPECT_EQ(refusal("ana", "10.0.0.1", 0), "");
    EXPECT_EQ(refusal("ana", "10.0.0.1", 0), "");
    EXPECT_EQ(refusal("ana", "10.0.0.1", 0), "Too many wrong passwords. Try again in 10 seconds.");
    // The stranger's guesses hold back no other address.
    EXPECT_EQ(refusal("ana", "10.0.0.2", 0), "");
    EXPECT_EQ(refusal("ana", "10.0.0.2", 0), "");
    // So many at one account slow every address that has not logged in to it, and none that has.
    EXPECT_EQ(refusal("ana", "10.0.0.3", 0), "Too many wrong passwords. Try again in 30 seconds.");
    EXPECT_EQ(refusal("ana", "10.0.0.3", 0, /*known=*/true), "");
    EXPECT_EQ(refusal("ana", "10.0.0.1", 10, /*known=*/true), "");

    // One address guessing at many accounts.
    EXPECT_EQ(refusal("bea", "10.0.0.9", 0), "");
    EXPECT_EQ(refusal("cai", "10.0.0.9", 0), "");
    EXPECT_EQ(refusal("dan", "10.0.0.9", 0), "");
    EXPECT_EQ(refusal("eva", "10.0.0.9", 0), "Too many wrong passwords. Try again in 5 seconds.");
    EXPECT_EQ(refusal("eva", "10.0.0.8", 0), "");
    // A right password is not held against the guesser.
    guesses.GiveBack("dan", "10.0.0.9");
    EXPECT_EQ(refusal("fay", "10.0.0.9", 0), "");

    // The game's own calls have no address, and any number of accounts, each at the pace of one address.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(refusal(std::to_string(i), "", 0), "");
    EXPECT_EQ(refusal("0", "", 0), "");
    EXPECT_EQ(refusal("0", "", 0), "Too many wrong passwords. Try again in 10 seconds.");
}

TEST(GuessLimiterTest, RemembersWrongPasswordsForAQuarterOfAnHour) {
    GuessLimiter guesses;
    guesses.Wrong("ana", "10.0.0.1", 0);
    guesses.Wrong("ana", "10.0.0.1", 100);
    guesses.Wrong("bea", "2001:db8:1:2::1", 100);
    const auto failures = [&](std::string_view account, std::string_view address, double now) {
        const Asker asker = guesses.AskerOf(account, address, now);
        return std::pair(asker.accountFailures, asker.addressFailures);
    };
    // Another address's wrong passwords at the account are not held against this one.
    EXPECT_EQ(failures("ana", "10.0.0.9", 200), std::pair(0, 0));
    EXPECT_EQ(failures("ana", "10.0.0.1", 200), std::pair(2, 2));
    EXPECT_EQ(failures("cai", "10.0.0.1", 200), std::pair(0, 2));
    EXPECT_EQ(failures("cai", "2001:db8:1:2::7", 200), std::pair(0, 1));
    EXPECT_EQ(failures("ana", "", 200), std::pair(0, 0));
    EXPECT_EQ(failures("ana", "10.0.0.1", 100 + 15 * 60), std::pair(0, 0));
}

TEST(PasswordHasherTest, HashesAFewAtATimeAndTurnsAwayTheRestAtOnce) {
    PasswordHasher hasher({.threads = 1, .waiting = 1, .patience = std::chrono::seconds(30)});
    const std::string hash = hasher.Hash("right");
    EXPECT_TRUE(hasher.Verify(hash, "right"));
    EXPECT_FALSE(hasher.Verify(hash, "wrong"));

    constexpr int kCallers = 12;
    std::atomic<int> checked = 0;
    std::atomic<int> refused = 0;
    std::latch start(kCallers);
    {
        std::vector<std::jthread> callers;
        for (int i = 0; i < kCallers; ++i) {
            callers.emplace_back([&] {
                start.arrive_and_wait();
                try {
                    EXPECT_TRUE(hasher.Verify(hash, "right"));
                    ++checked;
                } catch (const Refusal& refusal) {
                    EXPECT_EQ(CodeOf(refusal), ErrorCode::ServiceBusy);
                    ++refused;
                }
            });
        }
    }
    EXPECT_GE(checked, 1);
    EXPECT_GE(refused, 1);
    EXPECT_EQ(checked + refused, kCallers);
}

// Callers from six addresses who keep the only thread and every waiting place busy, guessing or giving right
// passwords, hold up nobody from another address who has given no wrong password: each is let in.
struct HasherFlood {
    const char* name;
    int failures;  // that each flooding address has given lately
    std::vector<Asker> others;

    friend void PrintTo(const HasherFlood& flood, std::ostream* out) { *out << flood.name; }
};

class PasswordHasherFloodTest : public testing::TestWithParam<HasherFlood> {};

TEST_P(PasswordHasherFloodTest, HoldsUpNobodyElse) {
    PasswordHasher hasher({.threads = 1, .waiting = 2, .patience = std::chrono::seconds(60)});
    const std::string hash = hasher.Hash("right");
    std::atomic<bool> flooding = true;
    std::atomic<int> checked = 0, refused = 0;
    std::vector<std::jthread> flooders;
    for (int i = 0; i < 6; ++i) {
        flooders.emplace_back([&, i] {
            const int failures = GetParam().failures;
            const Asker flooder{
                .address = fmt::format("10.0.0.{}", i), .addressFailures = failures, .accountFailures = failures};
            while (flooding) {
                try {
                    hasher.Verify(hash, failures > 0 ? "wrong" : "right", flooder);
                    ++checked;
                } catch (const Refusal&) {
                    ++refused;
                }
            }
        });
    }
    while (checked < 8 || refused < 2) std::this_thread::yield();
    for (const Asker& other : GetParam().others) {
        try {
            EXPECT_TRUE(hasher.Verify(hash, "right", other)) << other.address;
        } catch (const Refusal& refusal) {
            ADD_FAILURE() << other.address << " was refused: " << refusal.GetError().message;
        }
    }
    flooding = false;
}

INSTANTIATE_TEST_SUITE_P(, PasswordHasherFloodTest,
                         testing::Values(HasherFlood{"Guessers",
                                                     9,
                                                     {Asker{.address = "10.0.1.1"},
                                                      Asker{.address = "10.0.1.2", .accountFailures = 9},
                                                      Asker{.address = "10.0.1.3", .addressFailures = 9}}},
                                         HasherFlood{"RightPasswords",
                                                     0,
                                                     {Asker{.address = "10.0.1.1"}, Asker{.address = "10.0.1.2"},
                                                      Asker{.address = "10.0.1.3"}, Asker{.address = "10.0.1.4"},
                                                      Asker{.address = "10.0.1.5"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

class PasswordLoginTest : public testing::Test {
protected:
    PasswordLoginTest() {
        ServiceCaller::LoggedIn(service, "ana").Call(LinkEmail{"ana@example.org", "right-password"});
        ServiceCaller::LoggedIn(service, "bea").Call(LinkEmail{"bea@example.org", "right-password"});
    }

    HttpResponse LogIn(const std::string& email, const std::string& password, const std::string& peer) {
        HttpRequest request = ServiceCaller{service}.Write(LoginWithEmail{email, password});
        request.peer = peer;
        return service.Send(request);
    }

    static ErrorCode CodeOf(const HttpResponse& response) {
        if (response.Ok()) return ErrorCode::ServiceFailure;
        return engine::FromJsonText<Error>(response.body).value().code;
    }

    engine::TemporaryFolder folder;
    engine::VirtualClock clock;
    GameService service{{.dataFolder = folder / "data",
                         .clock = &clock,
                         .guesses = {.perAccountAndAddress = {.burst = 2, .secondsPerGuess = 60},
                                     .perAddress = {.burst = 2, .secondsPerGuess = 60},
                                     .perAccount = {.burst = 4, .secondsPerGuess = 60}}}};
};

TEST_F(PasswordLoginTest, GuessesAreSlowedButTheAnswersStayDistinct) {
    EXPECT_EQ(CodeOf(LogIn("ana@example.org", "guess 1", "10.0.0.1")), ErrorCode::WrongPassword);
    EXPECT_TRUE(LogIn("ana@example.org", "right-password", "10.0.0.1").Ok());
    EXPECT_EQ(CodeOf(LogIn("ana@example.org", "guess 2", "10.0.0.1")), ErrorCode::WrongPassword);
    // The address has had its guesses, at any account; another has not.
    EXPECT_EQ(CodeOf(LogIn("bea@example.org", "guess 1", "10.0.0.1")), ErrorCode::TooManyAttempts);
    EXPECT_EQ(CodeOf(LogIn("bea@example.org", "guess 1", "10.0.0.2")), ErrorCode::WrongPassword);

    // Past its pace at the account, even the guesser's right password waits, with the retryable answer; the owner's,
    // from anywhere else, does not.
    const HttpResponse slowed = LogIn("ana@example.org", "right-password", "10.0.0.1");
    EXPECT_EQ(CodeOf(slowed), ErrorCode::TooManyAttempts);
    EXPECT_EQ(slowed.status, kHttpTooManyRequests);
    EXPECT_THAT(slowed.body, testing::HasSubstr("Try again in 60 seconds."));
    EXPECT_TRUE(LogIn("ana@example.org", "right-password", "10.0.0.3").Ok());
    // An unknown address still says so: the game asks whether an account exists that way.
    EXPECT_EQ(CodeOf(LogIn("nobody@example.org", "guess", "10.0.0.1")), ErrorCode::AccountNotFound);

    // Guesses from many addresses at one account slow it for every address but those that have logged in to it.
    EXPECT_EQ(CodeOf(LogIn("ana@example.org", "guess 3", "10.0.0.4")), ErrorCode::WrongPassword);
    EXPECT_EQ(CodeOf(LogIn("ana@example.org", "guess 4", "10.0.0.5")), ErrorCode::WrongPassword);
    EXPECT_EQ(CodeOf(LogIn("ana@example.org", "right-password", "10.0.0.6")), ErrorCode::TooManyAttempts);
    EXPECT_TRUE(LogIn("ana@example.org", "right-password", "10.0.0.3").Ok());

    clock.Advance(60);
    EXPECT_TRUE(LogIn("ana@example.org", "right-password", "10.0.0.1").Ok());
    EXPECT_TRUE(LogIn("ana@example.org", "right-password", "10.0.0.6").Ok());
}

}  // namespace
}  // namespace strivix::server

#include "server/relay/relay.h"

#include <gmock/gmock.h>

#include <set>

namespace strivix::server {
namespace {

using protocol::RelayMessage;
using testing::ElementsAre;
using testing::IsEmpty;
using enum RelayMessage::Kind;

class RelayTest : public testing::Test, protected Relay::Outlet {
protected:
    void Send(int to, const RelayMessage& message) override { received[to].push_back(message); }
    void Dismiss(int connection) override { dismissed.insert(connection); }

    /// Returns the name of the session. A player who speaks says hello at once, as the game does.
    std::string Seat(int connection, const std::string& playerId, int level = 1, bool speaks = true) {
        relay.Receive(connection, {.kind = Join, .name = tickets.Issue(playerId).ticket, .data = level});
        if (speaks) relay.Receive(connection, {.kind = Hello});
        return received[connection].front().name;
    }

    engine::VirtualClock clock;
    RelayTickets tickets{clock};
    Relay relay{tickets, *this};
    std::map<int, std::vector<RelayMessage>> received;
    std::set<int> dismissed;
};

TEST_F(RelayTest, ATicketAdmitsOnceAndOnlyInTime) {
    const std::string used = tickets.Issue("ana").ticket;
    const std::string late = tickets.Issue("ben").ticket;
    relay.Receive(1, {.kind = Join, .name = used});
    relay.Receive(2, {.kind = Join, .name = used});
    relay.Receive(3, {.kind = Call, .name = late});
    clock.Advance(RelayTickets::kLifetimeSeconds + 1);
    relay.Receive(4, {.kind = Join, .name = late});

    EXPECT_THAT(dismissed, ElementsAre(2, 3, 4));
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(RelayTest, PairsPlayersWithEqualPropertiesInOpenSessions) {
    const std::string first = Seat(1, "ana");
    EXPECT_NE(Seat(2, "ben", 2), first);
    EXPECT_EQ(Seat(3, "cai"), first);

    relay.Disconnect(3);
    const std::string second = Seat(4, "dan");
    EXPECT_NE(second, first) << "a seat that falls vacant is never given away";
    relay.Receive(4, {.kind = CloseSession});
    EXPECT_THAT(Seat(5, "eve"), testing::AllOf(testing::Ne(first), testing::Ne(second)));
}

// One account that joins again and again holds one seat, its last: an account cannot take the relay's places.
TEST_F(RelayTest, AnAccountsNextJoinEndsItsSeatBefore) {
    const std::string first = Seat(1, "ana");
    Seat(2, "ben");
    EXPECT_EQ(received.at(1).back().kind, Hello) << "a hello goes to the other, stamped";
    EXPECT_EQ(received.at(1).back().player, 2);
    received.clear();
    EXPECT_NE(Seat(3, "ana"), first);

    EXPECT_THAT(dismissed, ElementsAre(1));
    EXPECT_FALSE(relay.IsSeated(1));
    ASSERT_EQ(received.at(2).size(), 1u);
    EXPECT_EQ(received.at(2).front().kind, PlayerLeft);
    EXPECT_EQ(Seat(4, "cai"), received.at(3).front().name) << "its new seat waits for a rival";
}

// A seat kept by the transport alone: once it is stale it is offered to nobody, and it is given back soon after it
// was taken, while a seat whose player spoke is kept.
TEST_F(RelayTest, ASeatWhosePlayerSaysNothingIsOfferedToNobodyOnceStaleAndGivenBack) {
    const std::string silent = Seat(1, "ana", 1, false);
    clock.Advance(Relay::kSecondsFresh + 0.1);
    const std::string spoken = Seat(2, "ben");
    EXPECT_NE(spoken, silent);
    EXPECT_EQ(received.at(1).size(), 2u) << "told of nobody";
    clock.Advance(Relay::kSecondsToSpeak - Relay::kSecondsFresh - 0.2);
    relay.DismissSilent();
    EXPECT_THAT(dismissed, IsEmpty());

    clock.Advance(0.2);
    relay.DismissSilent();
    EXPECT_THAT(dismissed, ElementsAre(1));
    EXPECT_FALSE(relay.IsSeated(1));
    EXPECT_EQ(Seat(3, "cai"), spoken);
    clock.Advance(Relay::kSecondsToSpeak * 2);
    relay.DismissSilent();
    EXPECT_THAT(dismissed, ElementsAre(1)) << "who spoke once keeps the seat";
    EXPECT_TRUE(relay.IsSeated(2));
}

// Two who join together meet before either has said anything, as a client that waits for its rival before it speaks
// does; the one who came first is given the time to speak once the other is in.
TEST_F(RelayTest, TwoWhoJoinTogetherMeetBeforeEitherSpeaks) {
    const std::string first = Seat(1, "ana", 1, false);
    clock.Advance(Relay::kSecondsFresh - 0.1);
    EXPECT_EQ(Seat(2, "ben", 1, false), first);
    EXPECT_EQ(received.at(1).back().kind, PlayerJoined);
    EXPECT_EQ(received.at(1).back().player, 2);
    EXPECT_EQ(received.at(2).back().player, 2) << "told of both";
    clock.Advance(Relay::kSecondsToSpeak - Relay::kSecondsFresh);
    relay.DismissSilent();
    EXPECT_THAT(dismissed, IsEmpty());
    relay.Receive(1, {.kind = Spawn, .object = 1001});
    EXPECT_EQ(received.at(2).back().kind, Spawn) << "the first message, whatever it is, is heard";
    clock.Advance(Relay::kSecondsFresh + 0.1);
    relay.DismissSilent();
    EXPECT_THAT(dismissed, ElementsAre(2)) << "who never spoke is given back, the other kept";
    EXPECT_TRUE(relay.IsSeated(1));
}

TEST_F(RelayTest, DropsWhatTheSenderHasNoRightToSay) {
    Seat(1, "ana");
    Seat(2, "ben");
    relay.Receive(1, {.kind = Spawn, .object = 1001});
    received.clear();

    for (const RelayMessage& forbidden : std::vector<RelayMessage>{{.kind = State, .player = 1, .object = 1001},
                                                                   {.kind = Despawn, .object = 1001},
                                                                   {.kind = Authority, .object = 1001},
                                                                   {.kind = Spawn, .object = 1002},
                                                                   {.kind = Call, .object = 7},
                                                                   {.kind = LoadScene, .name = "Boot"},
                                                                   {.kind = PlayerLeft, .player = 1},
                                                                   {.kind = RelayMessage::Kind(99)}}) {
        relay.Receive(2, forbidden);
        EXPECT_THAT(received, IsEmpty()) << engine::EnumName(forbidden.kind);
    }
    relay.Receive(2, {.kind = Call, .player = 1, .object = 1001});
    EXPECT_EQ(received.at(1).at(0).player, 2);
}

}  // namespace
}  // namespace strivix::server

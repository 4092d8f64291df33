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

    /// Returns the name of the session.
    std::string Seat(int connection, const std::string& playerId, int level = 1) {
        relay.Receive(connection, {.kind = Join, .name = tickets.Issue(playerId).ticket, .data = level});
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

TEST_F(RelayTest, PairsDifferentPlayersWithEqualPropertiesInOpenSessions) {
    const std::string first = Seat(1, "ana");
    EXPECT_NE(Seat(2, "ben", 2), first);
    const std::string second = Seat(3, "ana");
    EXPECT_NE(second, first);
    EXPECT_EQ(Seat(4, "cai"), first);

    relay.Disconnect(4);
    relay.Receive(3, {.kind = CloseSession});
    EXPECT_THAT(Seat(5, "dan"), testing::AllOf(testing::Ne(first), testing::Ne(second)));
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

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "protocol/cloud_functions.h"
#include "protocol/leaderboards.h"
#include "server/game_service.h"
#include "support/service_caller.h"

namespace strivix::server {
namespace {

using namespace protocol;
using engine::DateTime;

class RivalsTest : public testing::Test {
protected:
    RivalsTest() {
        PutFile(folder / "content/title_data/PVP_SeasonData.json",
                R"({"seasonID": 7, "startTime": "02-03-2026 00:00:00", "endTime": "30-03-2026 00:00:00"})");
        PutFile(folder / "content/title_data/PVP_Rivals.json",
                R"({"pointsPerDay": 30, "rivals": ["Alexito&1", "BrunoGol&8", "CarlaK&15", "Dani_07&2"]})");
    }

    std::vector<LeaderboardEntry> Board() const {
        player.Call(ExecuteCloudFunction{"PlayerTicketManager", engine::Json::Object{{"command", "get"}}});
        return player.Call(GetLeaderboardAroundPlayer{.statistic = std::string(kRatingStatistic), .maxResults = 15})
            .entries;
    }

    engine::TemporaryFolder folder;
    engine::VirtualClock clock{{2026, 3, 2, 0, 30, 0, engine::DateTimeKind::Utc}};
    GameService service{{.dataFolder = folder / "data", .contentFolder = folder / "content", .clock = &clock}};
    ServiceCaller player = ServiceCaller::LoggedIn(service, "device");
};

TEST_F(RivalsTest, RivalsShareTheBoardAndClimbThroughTheSeasonFromNothing) {
    const auto first = Board();
    ASSERT_EQ(first.size(), 5U);
    for (const LeaderboardEntry& entry : first) EXPECT_EQ(entry.value, 0) << entry.displayName;
    EXPECT_EQ(std::ranges::count(first, player.playerId, &LeaderboardEntry::playerId), 1);
    for (const LeaderboardEntry& entry : first) {
        if (entry.playerId == player.playerId) continue;
        // A rival looks like any player: display info of four fields, and a profile of its own.
        EXPECT_EQ(engine::Split(entry.displayName, '&').size(), 4U) << entry.displayName;
        EXPECT_EQ(player.Call(GetPlayerProfile{entry.playerId}).displayName, entry.displayName);
    }

    clock.SetUtcNow({2026, 3, 16, 0, 0, 0, engine::DateTimeKind::Utc});
    const auto midway = Board();
    ASSERT_EQ(midway.size(), 5U);
    EXPECT_EQ(midway.back().playerId, player.playerId);
    // Two weeks at a fifth to 1.8 times 30 points a day, give or take their form.
    for (std::size_t i = 0; i + 1 < midway.size(); ++i) {
        EXPECT_THAT(midway[i].value, testing::AllOf(testing::Ge(84 - 20), testing::Le(756 + 20)));
        EXPECT_GE(midway[i].value, midway[i + 1].value);
        EXPECT_EQ(midway[i].position, static_cast<int>(i));
    }

    // A new season starts them afresh, and so is a rival who is no longer listed taken off.
    PutFile(folder / "content/title_data/PVP_Rivals.json", R"({"rivals": ["Alexito&1"]})");
    clock.SetUtcNow({2026, 4, 2, 0, 0, 0, engine::DateTimeKind::Utc});
    PutFile(folder / "content/title_data/PVP_SeasonData.json",
            R"({"seasonID": 8, "startTime": "01-04-2026 23:10:00", "endTime": "29-04-2026 00:00:00"})");
    const auto next = Board();
    ASSERT_EQ(next.size(), 2U);
    EXPECT_EQ(next[0].value + next[1].value, 0);
}

TEST_F(RivalsTest, WithoutTheListTheBoardHoldsOnlyPeople) {
    PutFile(folder / "content/title_data/PVP_Rivals.json", "{}");
    EXPECT_EQ(Board().size(), 1U);
}

}  // namespace
}  // namespace strivix::server

/*
 * Runs a whole GameService on a virtual clock and a temporary content folder, and checks that the
 * rating leaderboard mixes the rivals listed in PVP_Rivals with real accounts. The fixture writes
 * the season and the list; a test then moves the clock or rewrites those files and reads the board
 * again through client calls. No step adds points to a rival: its value is expected to grow as the
 * clock moves through the season. Paging is checked against one full read of the same board while
 * the clock stands still.
 */
#include <gmock/gmock.h>

#include <span>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "protocol/cloud_functions.h"
#include "protocol/leaderboards.h"
#include "server/game_service.h"
#include "server/statistics.h"
#include "support/service_caller.h"

namespace strivix::server {
namespace {

using namespace protocol;
using engine::DateTime;
using engine::Json;

// Sets the caller's rating, as only the service may.
Json Rate(Call& call, const Json& parameter, std::vector<std::string>& /*logs*/) {
    // Writes to the calling account's own statistics, so a test can put a person at an exact
    // rating.
    Statistics(call.Records()).Set(call.PlayerId(), kRatingStatistic, static_cast<int>(parameter["to"].AsInteger()));
    return Json::Object{};
}

std::vector<std::string> Names(std::span<const LeaderboardEntry> entries) {
    std::vector<std::string> names;
    for (const LeaderboardEntry& entry : entries) names.push_back(entry.displayName);
    return names;
}

class RivalsTest : public testing::Test {
protected:
    // The members are built before this body runs, so the service exists and the player is logged
    // in before these files do. The tests therefore rely on content being read at a later request,
    // as they also do when they rewrite a file midway.
    RivalsTest() {
        PutFile(folder / "content/title_data/PVP_SeasonData.json",
                R"({"seasonID": 7, "startTime": "02-03-2026 00:00:00", "endTime": "30-03-2026 00:00:00"})");
        PutFile(folder / "content/title_data/PVP_Rivals.json",
                R"({"pointsPerDay": 30, "rivals": ["Alexito&1", "BrunoGol&8", "CarlaK&15", "Dani_07&2"]})");
    }

    /// As the game reads it, logging in again after the days that the test lets pass.
    std::vector<LeaderboardEntry> Board() {
        // The same custom id opens the same account, so entries can be compared with the fixture's
        // player. The session from before a jump of two weeks would have ended.
        const ServiceCaller player = ServiceCaller::LoggedIn(service, "device");
        player.Call(ExecuteCloudFunction{"PlayerTicketManager", engine::Json::Object{{"command", "get"}}});
        return player.Call(GetLeaderboardAroundPlayer{.statistic = std::string(kRatingStatistic), .maxResults = 15})
            .entries;
    }

    // The order matters: the service is given paths in the folder and the clock's address, and the
    // player logs in through the service, so each must be built after what it uses and destroyed
    // before it.
    engine::TemporaryFolder folder;
    // Half an hour after season 7 starts, so the season is running but a rival is still expected
    // to show 0.
    engine::VirtualClock clock{{2026, 3, 2, 0, 30, 0, engine::DateTimeKind::Utc}};
    GameService service{{.dataFolder = folder / "data", .contentFolder = folder / "content", .clock = &clock}};
    ServiceCaller player = ServiceCaller::LoggedIn(service, "device");
};

TEST_F(RivalsTest, RivalsShareTheBoardAndClimbThroughTheSeasonFromNothing) {
    const auto first = Board();
    // Four listed rivals and the player.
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
        // 14 days at 30 points make 420; a fifth of that is 84 and 1.8 times it is 756. With 20
        // either way for form, a value from 64 to 776 passes. The loop stops before the last
        // entry, which is the player without points.
        EXPECT_THAT(midway[i].value, testing::AllOf(testing::Ge(84 - 20), testing::Le(756 + 20)));
        EXPECT_GE(midway[i].value, midway[i + 1].value);
        EXPECT_EQ(midway[i].position, static_cast<int>(i));
    }

    // A new season starts them afresh, and so is a rival who is no longer listed taken off.
    PutFile(folder / "content/title_data/PVP_Rivals.json", R"({"rivals": ["Alexito&1"]})");
    // Season 8 starts at 23:10 on 1 April, so this is 50 minutes into it and the points of season
    // 7 must be gone. The board then holds the one rival still listed and the player.
    clock.SetUtcNow({2026, 4, 2, 0, 0, 0, engine::DateTimeKind::Utc});
    PutFile(folder / "content/title_data/PVP_SeasonData.json",
            R"({"seasonID": 8, "startTime": "01-04-2026 23:10:00", "endTime": "29-04-2026 00:00:00"})");
    const auto next = Board();
    ASSERT_EQ(next.size(), 2U);
    EXPECT_EQ(next[0].value + next[1].value, 0);
}

TEST_F(RivalsTest, EveryPageOfTheBoardIsASliceOfTheWholeBoard) {
    clock.SetUtcNow({2026, 3, 16, 0, 0, 0, engine::DateTimeKind::Utc});
    // A second service with its own accounts, because Rate has to be registered when a service is
    // built. It shares the content and the clock, and so the rivals.
    GameService rated({.dataFolder = folder / "rated",
                       .contentFolder = folder / "content",
                       .clock = &clock,
                       .cloudFunctions = {{"Rate", Rate}}});
    const auto board = [&](int start, int count) {
        return ServiceCaller::LoggedIn(rated, "reader")
            .Call(GetLeaderboard{std::string(kRatingStatistic), start, count})
            .entries;
    };
    const auto rivals = board(0, 10);
    ASSERT_EQ(rivals.size(), 4U);
    // People above, between and below the rivals, and one level with a rival, who comes after it.
    std::vector<ServiceCaller> people;
    // 2000 is above the 776 that a rival can reach by this date. The two zeros tie at the bottom,
    // so pages must also agree on the order of equals.
    for (const int rating : {2000, rivals[1].value, rivals[1].value - 1, rivals[3].value + 1, 0, 0}) {
        // The name is formatted before the push, so the first is "person 0"; the next line runs
        // after it and subtracts one to get the same number.
        people.push_back(ServiceCaller::LoggedIn(rated, fmt::format("person {}", people.size())));
        people.back().Call(UpdateDisplayName{fmt::format("person {}", people.size() - 1)});
        people.back().Call(ExecuteCloudFunction{"Rate", Json::Object{{"to", rating}}});
    }
    // Four rivals and six people: the reader has no rating set and is not on the board.
    const auto whole = board(0, 100);
    ASSERT_EQ(whole.size(), 10U);
    // Person 0 and the first rival come before it, so the second rival is at index 2 and person 1,
    // level with it, at 3.
    EXPECT_EQ(whole[2].displayName, rivals[1].displayName);
    EXPECT_EQ(whole[3].displayName, "person 1");
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(whole[i].position, static_cast<int>(i));
        if (i > 0) EXPECT_GE(whole[i - 1].value, whole[i].value);
    }

    for (int start = 0; start <= std::ssize(whole); ++start) {
        for (const int count : {1, 2, 5}) {
            // A span may not be cut past its end, so the count is clamped: from 9 with a count of
            // 5 one entry is left, and from 10 none, where the board must answer an empty page.
            const auto slice = std::span(whole).subspan(start, std::min<std::size_t>(count, whole.size() - start));
            EXPECT_EQ(Names(board(start, count)), Names(slice)) << start << " " << count;
        }
    }
    for (const ServiceCaller& person : people) {
        const auto around = person.Call(GetLeaderboardAroundPlayer{std::string(kRatingStatistic), 3}).entries;
        ASSERT_EQ(around.size(), 3U);
        // The first position tells where the window lies in the whole board. It must hold three
        // entries even for the people at the top and the bottom.
        EXPECT_EQ(Names(around), Names(std::span(whole).subspan(around[0].position, 3)));
        EXPECT_EQ(std::ranges::count(around, person.playerId, &LeaderboardEntry::playerId), 1);
    }
}

TEST_F(RivalsTest, WithoutTheListTheBoardHoldsOnlyPeople) {
    PutFile(folder / "content/title_data/PVP_Rivals.json", "{}");
    EXPECT_EQ(Board().size(), 1U);
}

}  // namespace
}  // namespace strivix::server

/*
 * Checks that values from the backend, and conditions outside the game, change what the player
 * gets: banners, changes to scene objects, rewarded videos, one-time rewards, the location check
 * and the length of a match. Title data is overridden before the start. Where the outside world
 * must behave in a certain way during loading, the test starts the game, steers the platform and
 * only then runs through loading. The location tests follow the process by its log lines, the
 * others by the screen, the save or the game's own state.
 */
#include "app/utilities/x_debug.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/content.h"
#include "liveops/ads/ads.h"
#include "liveops/popups/i_popup_panel_controller.h"
#include "match/match_test.h"
#include "menus/menus_test.h"

namespace strivix {
namespace {

using RemoteOperationsTest = MenusTest;

// The extra members are pasted in as they are before the closing brace, so they must be empty or
// begin with a comma. Doubled braces are how fmt writes a single literal one.
std::string Banner(int id, std::string_view members) {
    return fmt::format(R"({{"id": {}, "type": 2, "title": "ok", "description": "ok", "secondsToShow": 3600,
        "startDateTime": "2026-01-01 00:00:00", "endDateTime": "2027-01-01 00:00:00",
        "items": [{{"linkToId": "JUMP_TO_MISSIONS", "buttonText": "ok"}}] {}}})",
                       id, members);
}

TEST_F(RemoteOperationsTest, APopupRestsBetweenShowingsAndOnlyALinkOverridesItsFilters) {
    // Banners 11 to 13 each carry a filter that this device does not meet, by country, game
    // version or system. That leaves 14 as the one to show.
    OverrideTitleData(
        "popup_panel_data_v3",
        fmt::format("[{}, {}, {}, {}]", Banner(11, R"(, "countries": ["ZZ"])"), Banner(12, R"(, "gameVersion": "0.1")"),
                    Banner(13, R"(, "operativeSystems": ["other"])"), Banner(14, "")));
    StartLoaded();
    EXPECT_TRUE(Provider().HasKey("PopupPanel_14"));
    // 3500 seconds is short of the 3600 in secondsToShow, so the banner must stay away. The
    // further 100 below complete the hour, and the tap on its back button works only if it has
    // returned.
    Drive("tap PopupPanel/Bar/Back\nskip-time 3500");
    Reopen();
    EXPECT_FALSE(IsShown("MenuUI/PopupPanel"));

    Drive("skip-time 100");
    Reopen();
    Drive("tap PopupPanel/Bar/Back\nwait 1");
    // Banner 11 was filtered out until now. Named by a link it opens all the same, and its button
    // leads on to the missions.
    Hub().GetPopupPanelController()->SetPopupPanelIdFromDeepLink(11);
    Reopen();
    Drive("tap Banner/Go\nuntil Missions/Bar");
}

TEST_F(RemoteOperationsTest, AFaultyParameterStopsOnlyItself) {
    // The dashboard takes its first scale, and the 3,3,3 that follows the two-number value must
    // not replace it. The entries after a faulty one are still carried out, down to the page in
    // the last.
    OverrideTitleData("dynamic_parameter_data", R"([
        {"objectPath": "Nowhere/Child", "actions": [{"type": 0}]},
        {"objectPath": "MenuUI/Dashboard", "actions": [{"type": 5, "value": "2, 2, 1"}, {"type": 3, "value": "1, 2"}, {"type": 5, "value": "3,3,3"}]},
        {"objectPath": "MenuUI/Missions/Page", "actions": [{"type": 99}, {"type": 0}]}])");
    StartLoaded();
    EXPECT_EQ(Scenes::FindObject("MenuUI/Dashboard")->LocalScale(), Vec3(2, 2, 1));
    // The page is expected to be inactive, so the search has to include inactive objects.
    EXPECT_FALSE(Scenes::FindObject("MenuUI/Missions/Page", Search::All)->IsActive());
}

TEST_F(RemoteOperationsTest, VideosComeBackOnceTheyLoadAgain) {
    StartReturning();
    // Steered between start and loading, so that the ads already fail when the game first asks for
    // them.
    Drive(R"(steer {"ads":"FailToLoad"})");
    RunThroughLoading();
    // Empty until the callback runs, which tells "no answer" from the answer false. No command
    // runs before the check, so the answer has to come within the call to show the video.
    std::optional<bool> result;
    Ads::OnAdResult.Add(kNoOwner, [&](bool earned) { result = earned; });
    Ads::ShowRewarded();
    EXPECT_EQ(result, false);

    Drive("steer {\"ads\":\"Play\"}\nwait 17");
    EXPECT_TRUE(Ads::IsRewardedAdAvailable());
}

TEST_F(RemoteOperationsTest, TheOneTimeRewardsAreMarkedTogetherWithTheirPay) {
    StartWhereTheOneTimeRewardsAreDue();

    // The flags are listed in the order in which the two rewards appear. Each is still false while
    // its message shows and true once the reward is in the save. Were they written apart, a game
    // closed in between could pay twice or not at all.
    for (const bool* received : {&Save().hasReceivedPreRegistrationReward, &Save().hasReceivedlocationReward}) {
        ExpectText("congratulations");
        EXPECT_FALSE(*received);
        Drive("tap \"Ok\"\nuntil-true save /player/gameData/unclaimedRewards != [] 1");
        EXPECT_TRUE(*received);
        Drive("until \"Continue\"\ntap \"Continue\"\nwait 1");
    }
    EXPECT_GT(Provider().GetPlayerAvatarInventory(104)->collectedCount, 0);
    Reopen();
    // The tap succeeds only if nothing covers the menu, so no reward is offered again after
    // reopening.
    Drive("tap MissionsButton");
}

/// How locating the device ends, and the log lines that say so: the last looks at the service's status come only
/// once it has stopped starting.
struct LocationCase {
    const char* name;
    float secondsToLocate;
    bool hasPosition;
    std::vector<std::string> lines;  ///< In this order, each after "[Location]: ".
    std::vector<std::string> never;
};

// GoogleTest finds this function by its name and the argument's namespace, and prints the case's
// name instead of its raw bytes.
void PrintTo(const LocationCase& outcome, std::ostream* out) {
    *out << outcome.name;
}

class LocationTest : public ServicesTest, public testing::WithParamInterface<LocationCase> {};

TEST_P(LocationTest, LeavesALineForEachLookAtTheService) {
    const LocationCase& outcome = GetParam();
    OverrideTitleData("game_data", R"({"locationData": {"latitude": 41, "longitude": 2, "radius": 200,
        "rewardIds": [104], "startDateTime": "2026-01-01 00:00:00", "endDateTime": "2027-01-01 00:00:00"}})");
    StartReturning();
    Outside().Steer([&outcome](platform::Steering& outside) {
        outside.grantedPermissions.emplace_back(platform::kFineLocationPermission);
        outside.locationEnabled = true;
        // About 111 metres north of the target, as a thousandth of a degree of latitude is roughly
        // that far. Without a position the service ends up as Failed.
        if (outcome.hasPosition) outside.position = {.latitude = 41.001f, .longitude = 2};
        outside.secondsToLocate = outcome.secondsToLocate;
    });
    // Declared outside the block because the sink writes into it and must be gone before the lines
    // are read.
    std::vector<std::string> lines;
    {
        const ScopedLogSink sink{[&lines](LogLevel, std::string_view line) {
            if (const size_t start = line.find("[Location]: "); start != std::string_view::npos)
                lines.emplace_back(line.substr(start + 12));
        }};
        XDebug::AddMask(Mask::Location);
        RunThroughLoading();
        Drive("wait 25");
        XDebug::RemoveMask(Mask::Location);
    }
    // Expected lines must appear in order, but others may lie between them. Each search starts
    // after the previous match, and a missing line ends the loop, since stepping past the end
    // would be undefined.
    auto next = lines.begin();
    for (const std::string& expected : outcome.lines) {
        next = std::find_if(next, lines.end(), [&expected](const std::string& line) { return line == expected; });
        EXPECT_NE(next, lines.end()) << "no \"" << expected << "\" in order in " << testing::PrintToString(lines);
        if (next == lines.end()) break;
        ++next;
    }
    for (const std::string& absent : outcome.never) {
        EXPECT_EQ(std::ranges::count(lines, absent), 0) << absent;
    }
}

// The prefix repeats the other fixture's name, so a filter such as RemoteOperationsTest* runs
// these too. Two cases settle after 3 seconds; the third needs 30, longer than the 25 waited, so
// its service is still Initializing when the time-out is logged.
INSTANTIATE_TEST_SUITE_P(
    RemoteOperationsTest, LocationTest,
    testing::Values(LocationCase{"Located",
                                 3,
                                 true,
                                 {"Location enabled", "Starting location service... Stopped",
                                  "Location service status Running", "Location service status 3 Running",
                                  "Location service live. status Running"},
                                 {"Location Timed out"}},
                    LocationCase{"Failed",
                                 3,
                                 false,
                                 {"Location service status Failed", "Location service status 3 Failed",
                                  "Unable to determine device location. Failed with status Failed"},
                                 {"Location Timed out", "Location service live. status Running"}},
                    LocationCase{"TimedOut",
                                 30,
                                 true,
                                 {"Location service status 1 Initializing", "Location service status Initializing",
                                  "Location Timed out"},
                                 {"Location service status 3 Initializing"}}),
    [](const auto& info) { return std::string(info.param.name); });

using RemoteMatchTest = MatchTest;

// The service's content, with remote values of its own.
TEST_F(RemoteMatchTest, AMatchLastsAsLongAsTheRemoteValuesSay) {
    const TemporaryFolder content;
    const std::filesystem::path shipped = std::filesystem::path(engine::Content::ShareFolder()) / "content";
    // Everything but "hosted" is linked, not copied. That folder has to be a real one of its own:
    // writing through a link to it would change the shipped files.
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        if (entry.path().filename() != "hosted") {
            std::filesystem::create_directory_symlink(entry.path(), content.Location() / entry.path().filename());
        }
    }
    std::filesystem::create_directory(content.Location() / "hosted");
    ASSERT_TRUE(WriteFile(content.Location() / "hosted/remote_config.json",
                          fmt::format(R"({{"abTest_prod": {{"levelTime_{}": 45}}}})", kLevel)));
    // Must be set before the start. The temporary folder is a local of the test and so lasts as
    // long as the game that reads from it.
    options.desktop.contentFolder = content.Location();

    StartGame();
    Drive("wait 5");
    Play();
    EXPECT_EQ(Game().GetGamePlayRules()->totalGameTime, 45);
}

}  // namespace

}  // namespace strivix

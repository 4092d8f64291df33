#include "engine/core/files.h"
#include "engine/scene/content.h"
#include "liveops/ads/ads.h"
#include "liveops/popups/i_popup_panel_controller.h"
#include "match/match_test.h"
#include "menus/menus_test.h"

namespace strivix {
namespace {

using RemoteOperationsTest = MenusTest;

std::string Banner(int id, std::string_view members) {
    return fmt::format(R"({{"id": {}, "type": 2, "title": "ok", "description": "ok", "secondsToShow": 3600,
        "startDateTime": "2026-01-01 00:00:00", "endDateTime": "2027-01-01 00:00:00",
        "items": [{{"linkToId": "JUMP_TO_MISSIONS", "buttonText": "ok"}}] {}}})",
                       id, members);
}

TEST_F(RemoteOperationsTest, APopupRestsBetweenShowingsAndOnlyALinkOverridesItsFilters) {
    OverrideTitleData(
        "popup_panel_data_v3",
        fmt::format("[{}, {}, {}, {}]", Banner(11, R"(, "countries": ["ZZ"])"), Banner(12, R"(, "gameVersion": "0.1")"),
                    Banner(13, R"(, "operativeSystems": ["other"])"), Banner(14, "")));
    StartLoaded();
    EXPECT_TRUE(Provider().HasKey("PopupPanel_14"));
    Drive("tap PopupPanel/Bar/Back\nskip-time 3500");
    Reopen();
    EXPECT_FALSE(IsShown("MenuUI/PopupPanel"));

    Drive("skip-time 100");
    Reopen();
    Drive("tap PopupPanel/Bar/Back\nwait 1");
    Hub().GetPopupPanelController()->SetPopupPanelIdFromDeepLink(11);
    Reopen();
    Drive("tap Banner/Go\nuntil Missions/Bar");
}

TEST_F(RemoteOperationsTest, AFaultyParameterStopsOnlyItself) {
    OverrideTitleData("dynamic_parameter_data", R"([
        {"objectPath": "Nowhere/Child", "actions": [{"type": 0}]},
        {"objectPath": "MenuUI/Dashboard", "actions": [{"type": 5, "value": "2, 2, 1"}, {"type": 3, "value": "1, 2"}, {"type": 5, "value": "3,3,3"}]},
        {"objectPath": "MenuUI/Missions/Page", "actions": [{"type": 99}, {"type": 0}]}])");
    StartLoaded();
    EXPECT_EQ(Scenes::FindObject("MenuUI/Dashboard")->LocalScale(), Vec3(2, 2, 1));
    EXPECT_FALSE(Scenes::FindObject("MenuUI/Missions/Page", Search::All)->IsActive());
}

TEST_F(RemoteOperationsTest, VideosComeBackOnceTheyLoadAgain) {
    StartReturning();
    Drive(R"(steer {"ads":"FailToLoad"})");
    RunThroughLoading();
    std::optional<bool> result;
    Ads::OnAdResult.Add(kNoOwner, [&](bool earned) { result = earned; });
    Ads::ShowRewarded();
    EXPECT_EQ(result, false);

    Drive("steer {\"ads\":\"Play\"}\nwait 17");
    EXPECT_TRUE(Ads::IsRewardedAdAvailable());
}

TEST_F(RemoteOperationsTest, TheOneTimeRewardsAreMarkedTogetherWithTheirPay) {
    StartWhereTheOneTimeRewardsAreDue();

    for (const bool* received : {&Save().hasReceivedPreRegistrationReward, &Save().hasReceivedlocationReward}) {
        ExpectText("congratulations");
        EXPECT_FALSE(*received);
        Drive("tap \"Ok\"\nuntil-true save /player/gameData/unclaimedRewards != [] 1");
        EXPECT_TRUE(*received);
        Drive("until \"Continue\"\ntap \"Continue\"\nwait 1");
    }
    EXPECT_GT(Provider().GetPlayerAvatarInventory(104)->collectedCount, 0);
    Reopen();
    Drive("tap MissionsButton");
}

using RemoteMatchTest = MatchTest;

// The service's content, with remote values of its own.
TEST_F(RemoteMatchTest, AMatchLastsAsLongAsTheRemoteValuesSay) {
    const TemporaryFolder content;
    const std::filesystem::path shipped = std::filesystem::path(engine::Content::ShareFolder()) / "content";
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        if (entry.path().filename() != "hosted") {
            std::filesystem::create_directory_symlink(entry.path(), content.Location() / entry.path().filename());
        }
    }
    std::filesystem::create_directory(content.Location() / "hosted");
    ASSERT_TRUE(WriteFile(content.Location() / "hosted/remote_config.json",
                          fmt::format(R"({{"abTest_prod": {{"levelTime_{}": 45}}}})", kLevel)));
    options.desktop.contentFolder = content.Location();

    StartGame();
    Drive("wait 5");
    Play();
    EXPECT_EQ(Game().GetGamePlayRules()->totalGameTime, 45);
}

}  // namespace

}  // namespace strivix

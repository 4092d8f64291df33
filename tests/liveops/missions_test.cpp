/*
 * Runs the mission controller inside a started game and checks what ends up in the save: scores,
 * mission states and unclaimed rewards. A test first overrides the title data if it needs its own
 * missions, then starts the game, since the overrides must be in place before loading. It then
 * raises game events by hand or drives the menu with a script. Results are read back through the
 * controller and through the save's mission details, which the tests also write to directly.
 */
#include <set>

#include "app/i_scene_controller.h"
#include "app/records/find_by.h"
#include "economy/shop/lootbox_item.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "liveops/missions/i_mission_controller.h"
#include "liveops/missions/mission_item.h"
#include "match/match_test.h"
#include "players/player_controller_v3.h"

namespace strivix {
namespace {

using enum MissionAttributes;

class MissionsTest : public MatchTest {
protected:
    static IMissionController& Missions() { return *Hub().getMissionController(); }
    // This is the live save data, not a copy: a test can plant scores through it, and the
    // controller then works on them.
    static MissionInventoryDetails& State() { return *Save().missionInventoryDetails; }

    // Reads the weekly list alone. An attribute without an entry gives 0, so a score that was
    // never touched and one that stands at zero look the same here.
    static float Score(MissionAttributes attribute) {
        const auto score = FindBy(State().currentWeeklyScores, &MissionAttributeScore::MissionAttribute, attribute);
        return score ? score->Value : 0;
    }
};

TEST_F(MissionsTest, DrawsFiveOfDifferentCategoriesForEachPeriod) {
    StartLoaded();
    for (const MissionType type : {MissionType::Daily, MissionType::Weekly}) {
        std::set<MissionCategory> categories;
        // The set drops repeats, so five missions of which two share a category would leave four
        // entries and fail the check below.
        for (const auto& mission : Missions().GetItemData(type)) categories.insert(mission->missionCategory);
        EXPECT_EQ(categories.size(), 5u);
        EXPECT_EQ(Missions().GetActiveMissionCount(type), 5);
        EXPECT_FALSE(Missions().GetCompletedMission(type));
    }
}

TEST_F(MissionsTest, AChestCountsOnceHoweverOftenTheMenuOpens) {
    StartLoaded();
    // Opening and closing the menu before the chest is opened would expose a listener that is
    // added anew with each opening: the one event would then count twice.
    Drive("tap MissionsButton\nwait 1\ntap Missions/Bar/Back\nwait 1");
    LootboxItem::OnLootBoxOpen.Raise(LootBoxType::GOLD);
    EXPECT_EQ(Score(ChestOpenCount), 1);
    EXPECT_EQ(Score(GetGoldChest), 1);
    EXPECT_EQ(Score(SilverChestOpenCount), 0);
}

TEST_F(MissionsTest, AWithdrawnMissionNeitherBlocksTheOthersNorPays) {
    StartGame(
        R"({"gameData": {"missionInventoryDetails": {"activeMissions": [{"missionId": 999}, {"missionId": 1}]}}})");
    Missions().SaveActiveMissionID(999, ItemState::MissionCollected);
    EXPECT_TRUE(Save().unclaimedRewards.empty());

    // Shots are raised until the mission has nothing left to do. The limit of 100 scored shots
    // ends the loop if it never completes, and the state check then fails.
    Play();
    while (Missions().CheckStatus(1) > 0 && Score(NormalShotCount) < 100) Game().player->onShootPerformed.Raise(false);
    // Mission 1 is second in the saved list, behind 999, so index 1 relies on the withdrawn entry
    // keeping its place.
    EXPECT_EQ(State().activeMissions[1]->state, ItemState::MissionCompleted);
}

TEST_F(MissionsTest, ABoostCountsOnceForEachStart) {
    StartGame();
    Play();
    // An end without a start comes first, and two ends follow the one start. Only the 1.5 seconds
    // in between may count. The score is in minutes, about 0.025 here, hence the factor of 60.
    Game().player->onPowerBoosterEnded.Raise();
    Game().player->onPowerBoosterStared.Raise();
    Drive("wait 1.5");
    Game().player->onPowerBoosterEnded.Raise();
    Game().player->onPowerBoosterEnded.Raise();
    EXPECT_NEAR(Score(SpeedBoosterUsageTime) * 60, 1.5f, 0.1f);
}

TEST_F(MissionsTest, AMatchThatWasQuitCountsNoMore) {
    StartGame();
    Play();
    GamePlayEvents::onGamePlayButtonClick.Raise(ButtonType::Dash);
    Hub().getSceneController()->LoadScene(Constants::SCENE_MENU, {}, Constants::RELOAD_MENU_FROM_GAME_SCENE);
    // The second dash must wait until the menu scene is in; raised earlier, it could still belong
    // to the match. The score then stays at the 1 from the first dash.
    Drive("until-scene Menu\nwait 1");
    GamePlayEvents::onGamePlayButtonClick.Raise(ButtonType::Dash);
    EXPECT_EQ(Score(NormalTackleCount), 1);
}

TEST_F(MissionsTest, AnUnknownWeekdayDoesNotWipeTheDayAgainAndAgain) {
    OverrideTitleData("mission_data_v1",
                      R"({"weeklyMissionEndDay": "Someday", "missions": [{"missionId": 1, "targetCount": 9}]})");
    StartLoaded();
    Drive("skip-time 86400");
    Missions().CheckTimeout();
    // Scores planted between two timeout checks show whether the second wipes the day again. They
    // must survive, and 2.9 reads back as 2, cut off and not rounded, well below the target of 9.
    State().currentDailyScores = {New<MissionAttributeScore>(NormalShotCount, 2.9f)};
    Missions().CheckTimeout();
    EXPECT_EQ(Missions().GetNoOfCollected(1), 2);
}

TEST_F(MissionsTest, ARowOffersItsRewardOnlyOnceTheTargetIsReached) {
    // Both missions have a saved score of 1, against targets of 1 and 3. Mission 7 is therefore
    // reached and reads "1/1", while mission 8 reads "1/3".
    OverrideTitleData("mission_data_v1", R"({"weeklyMissionEndDay": "Monday", "missions": [
        {"missionId": 7, "missionCategory": 9, "missionAttributeType": 11, "targetCount": 1,
         "reward": {"rewardType": 1, "rewardMinValue": 10, "rewardMaxValue": 10}},
        {"missionId": 8, "missionCategory": 10, "missionAttributeType": 18, "targetCount": 3,
         "reward": {"rewardType": 1, "rewardMinValue": 20, "rewardMaxValue": 20}}]})");
    StartLoaded(R"({"gameData": {"missionInventoryDetails": {
        "activeMissions": [{"missionId": 7, "state": 1, "missionCategory": 9},
                           {"missionId": 8, "state": 0, "missionCategory": 10}],
        "currentDailyScores": [{"MissionAttribute": 11, "Value": 1}, {"MissionAttribute": 18, "Value": 1}]}}})");
    Drive("tap MissionsButton\nwait 1");
    // Finds a row by its progress text, which differs between the two missions. Without a match it
    // returns an empty reference, which the assertion below catches before anything is read
    // through it.
    const auto row = [](std::string_view progress) {
        for (const Ref<MissionItem>& row : Scenes::FindAll<MissionItem>()) {
            if (row->Self()->FindChild("Progress/Amount")->Get<Label>()->Text() == progress) return row->Self();
        }
        return Ref<Object>();
    };
    const Ref<Object> reached = row("1/1"), underWay = row("1/3");
    ASSERT_TRUE(reached && underWay);
    EXPECT_EQ(reached->FindChild("Progress/Fill")->Get<Image>()->GetColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(underWay->FindChild("Progress/Fill")->Get<Image>()->GetColor(), Color(1, 0.92156863f, 0.015686275f, 1));

    // A row below its target has a collect button that does nothing, whatever shows it.
    underWay->FindChild("Collect")->Get<Button>()->onClick.Raise();
    EXPECT_EQ(State().activeMissions[1]->state, ItemState::MissionStart);
    EXPECT_TRUE(Save().unclaimedRewards.empty());
}

}  // namespace

}  // namespace strivix

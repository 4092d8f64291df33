/*
 * Checks how a match comes to its end and what that leaves behind: the ending event, the career's
 * progress, the stored score and the queued reports. Most tests reach a result by force or by a
 * kick into a goal, then compare `endings` and the save. CareerProgress is also tested alone, on a
 * bare save without a match.
 */
#include "engine/core/preferences.h"
#include "engine/scene/content.h"
#include "engine/scene/scenes.h"
#include "match/match_test.h"
#include "match/referee/career_progress.h"
#include "match/tutorial/tutorial_manager.h"
#include "players/game_timer.h"

namespace strivix {
namespace {

class MatchResultTest : public MatchTest {
protected:
    // Sets the level and the mode before loading the scene, so that the match which starts there
    // finds them.
    void PlayBot() {
        GameController::loadedlevel = 1;
        GameController::SetIsPvpBotMode(true);
        Hub().getSceneController()->LoadScene("BotGame");
        AwaitKickOff();
    }

    /// How many of the queued reports of a match's end give this result.
    static int Reports(std::string_view result) {
        const auto isResult = [&](const auto& parameter) { return parameter.value == result; };
        return std::ranges::count_if(Sender().PendingEvents(), [&](const auto& event) {
            return event.eventName == "MatchFinished" && std::ranges::any_of(event.eventParams, isResult);
        });
    }
};

TEST_F(MatchResultTest, TheBotTakesThePlaceOfAnOpponentThatTheSceneHolds) {
    StartGame();
    Content::AddFile("scenes/BotGame.json", R"({"objects": [{"template": "match/stage"},
        {"name": "Stand-in", "template": "characters/computer/opponent", "position": [0, 0, 3]}]})");
    PlayBot();
    const Ref<Object> standIn = Scenes::FindObject("Stand-in", Search::All);
    ASSERT_TRUE(standIn);
    EXPECT_FALSE(standIn->IsActive());
    ASSERT_TRUE(Game().ai);
    EXPECT_NE(Game().ai->Self(), standIn);
}

TEST(CareerProgress, TheThirdLossOffersASkipAndOnlyTheFirstWinPays) {
    StrivixPlayerData save;
    save.currentLevel = 5;
    CareerProgress career(save);
    // The first two losses offer nothing, the third and fourth do. The level still enters
    // skippedLevels just once.
    for (const bool offersSkip : {false, false, true, true}) EXPECT_EQ(career.RecordLoss(5), offersSkip);
    EXPECT_EQ(save.skippedLevels, std::vector{5});
    EXPECT_TRUE(career.RecordWin(5));
    EXPECT_FALSE(career.RecordWin(5));
    EXPECT_EQ(save.currentLevel, 6);
    EXPECT_EQ(save.looseStreak, 0);

    // Skipping does not use up the reward: level 6 has had three losses and a skip, yet its first
    // win pays and its second does not.
    for (int loss = 0; loss < 3; ++loss) career.RecordLoss(6);
    career.RecordSkip(6);
    EXPECT_TRUE(career.RecordLoss(6));
    EXPECT_TRUE(career.RecordWin(6));
    EXPECT_FALSE(career.RecordWin(6));
    EXPECT_EQ(save.currentLevel, 7);

    // A win on level 53 leaves 53 as the current level rather than 54.
    career.RecordWin(53);
    EXPECT_EQ(save.currentLevel, 53);
}

TEST_F(MatchResultTest, AMatchEndsOnceAndLeavesTheLoadedLevelAlone) {
    StartGame();
    TheLevel().shouldSkipLevelWithAds = true;
    TheLevel().playerStartGoalCountForAttack = 3;
    Play();
    // Only the first of the three calls counts: one ending, a loss, and a streak of 1 rather than
    // 2.
    Game().ForceLose();
    Game().ForceLose();
    Game().ForceWin();
    EXPECT_EQ(endings, std::vector{false});
    EXPECT_EQ(Save().looseStreak, 1);
    EXPECT_EQ(Save().currentLevel, kLevel);
    EXPECT_EQ(TheLevel().playerStartGoalCountForAttack, 3);
}

TEST_F(MatchResultTest, ALostEventStageIsNoCareerLoss) {
    StartGame();
    TheLevel().shouldSkipLevelWithAds = true;
    Play();
    // Set only after the kick-off, so the level is loaded as a career one and the event is there
    // just for its ending.
    GameController::_eventdata = New<GameController::GameEventData>("cup", 0, kLevel);
    Game().ForceLose();
    EXPECT_EQ(endings, std::vector{false});
    EXPECT_EQ(Save().looseStreak, 0);
}

TEST_F(MatchResultTest, TimeBoughtAfterAGoldenGoalIsOrdinaryPlay) {
    StartGame();
    Play();
    Game().ForceDraw();
    AwaitKickOff();
    // After the forced draw the next goal decides, so this one makes it 0:1 and ends the match.
    KickInto(OwnGoal());
    EXPECT_EQ(endings, std::vector{false});

    Drive("wait 6");
    Game().AddExtraTimeByUser(30);
    Game().ResetGame(true, true);
    AwaitKickOff();
    EXPECT_FALSE(Game().isGameOver);
    EXPECT_NEAR(Game().gameTimer->GetTimeLeft(), 30, 2);
    // In bought time a goal only levels the score at 1:1, and the play goes on.
    KickInto(RivalGoal());
    EXPECT_EQ(Score(), std::pair(1, 1));
    EXPECT_FALSE(Game().HasEnded());
}

TEST_F(MatchResultTest, ABotMatchIsLostOnceWithTheNetworkEvenByItsLeader) {
    StartGame();
    // Reports counts events still in the sender's queue, so the sender is marked as not ready to
    // keep them there.
    Sender().IsAnalyticsReady = false;
    PlayBot();
    EXPECT_EQ(Game().GetGamePlayRules()->totalGameTime, 180);
    // The user leads 2:0, yet the loss of the network must still cost him the match.
    Game().currentGame->playerGoals = 2;
    Drive("network off\nwait 2\ncheck-texts\nnetwork on\ntap \"" + Translate("ok") +
          "\"\nuntil-true match /over == true 2");
    EXPECT_EQ(endings, std::vector{false});
    EXPECT_EQ(Reports("Lost"), 1);
    EXPECT_FALSE(GameController::isPvpBotMode());
}

TEST_F(MatchResultTest, ADrawnBotMatchIsStagedBeforeAGlumCrowd) {
    StartGame();
    PlayBot();
    Game().ForceDraw();
    Drive("until SkipResult 5");
    EXPECT_FALSE(Scenes::FindObject("Environment/Crowd", Search::All)->IsActive());
    EXPECT_TRUE(Scenes::FindObject("Environment/GlumCrowd", Search::All)->IsActive());
}

TEST_F(MatchResultTest, AnAbandonedMatchIsReportedWithItsOwnScore) {
    StartGame();
    Sender().IsAnalyticsReady = false;
    // A left-over 3 that the match must overwrite: after one goal against the user the stored
    // score is 0 and 1. The second Play then abandons that match and ForceLose ends the new one,
    // hence one report of each kind.
    Preferences::SetInt("PlayerGoals", 3);
    Play();
    KickInto(OwnGoal());
    EXPECT_EQ(Preferences::GetInt("PlayerGoals"), 0);
    EXPECT_EQ(Preferences::GetInt("RivalGoals"), 1);
    Play();
    Game().ForceLose();
    EXPECT_EQ(Reports("Abandoned"), 1);
    EXPECT_EQ(Reports("Lost"), 1);
}

TEST_F(MatchResultTest, AnAbandonedMatchIsReportedOnItsOwnLevelWhateverListTheNextMatchComesFrom) {
    StartGame();
    Sender().IsAnalyticsReady = false;
    TheLevel().sceneName = LevelEnv::Mexico;
    Play();
    KickInto(OwnGoal());
    PlayBot();  // From the online mode's list of levels, which holds no career level.

    std::vector<std::map<std::string, std::optional<std::string>>> abandoned;
    for (const auto& event : Sender().PendingEvents()) {
        std::map<std::string, std::optional<std::string>> parameters;
        for (const auto& [name, value] : event.eventParams) parameters[name] = value;
        if (event.eventName == "MatchFinished" && parameters["result"] == "Abandoned") abandoned.push_back(parameters);
    }
    ASSERT_EQ(abandoned.size(), 1u);
    EXPECT_EQ(abandoned[0]["stage"], "2");
    EXPECT_EQ(abandoned[0]["map"], "Mexico");
    // The one goal is the ball kicked into the user's own net before the bot match began.
    EXPECT_EQ(abandoned[0]["opponent_stats"], R"({"goals":1})");
    EXPECT_EQ(Preferences::GetInt("IsPendingMatchEndAnalytics"), 1) << "the bot match is pending in its turn";
}

TEST_F(MatchResultTest, ALevelThatDoesNotExistLeadsBackToTheMenu) {
    StartGame();
    Drive("play-level 99\nuntil-scene Menu 5");
}

TEST_F(MatchTest, AStoredDrillOutsideTheListReadsAsTheFirst) {
    StartGame();
    Content::AddFile("data/InteractiveTutorials/InteractiveTutorialLevelsData.json", R"({"levels": [{}, {}, {}]})");
    // The list holds three drills, so 2 is the last valid index; 99 and -1 both fall back to 0.
    for (const auto [stored, read] : {std::pair(2, 2), {99, 0}, {-1, 0}}) {
        Preferences::SetInt("CurrentTutorial", stored);
        TutorialManager::instance->RetrieveTutorialsInfo();
        EXPECT_EQ(TutorialManager::instance->CurrentTutorial(), read);
    }
}

}  // namespace
}  // namespace strivix

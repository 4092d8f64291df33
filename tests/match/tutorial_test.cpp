#include <algorithm>

#include "app/constants.h"
#include "app/ui/alert_view.h"
#include "app/ui/tips_view.h"
#include "engine/core/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"
#include "match/match_test.h"
#include "match/pitch/wall_boundary.h"
#include "match/tutorial/drills/drill_limits.h"
#include "match/tutorial/tutorial_controller.h"
#include "match/tutorial/tutorial_manager.h"

namespace strivix {
namespace {

using enum TutorialMode;
using enum TutorialFailureCause;

class TutorialTest : public MatchTest {
protected:
    void SetUp() override { StartLoaded(); }

    void Begin(TutorialMode drill) {
        Preferences::SetInt(TutorialManager::TUTORIAL_COMPLETED_PP, 0);
        TutorialManager::instance->SetCurrentTutorial(static_cast<int>(drill));
        Hub().getSceneController()->LoadScene(Constants::SCENE_INTERACTIVE_TUTORIAL);
        Drive("until-true match /playing == false\nwait 1");
        AwaitKickOff();
        Drive("wait 0.6");  // For the cover to lift.
    }

    static TutorialController& Drill() { return *Game().tutorialController; }

    void ExpectResetFor(TutorialFailureCause cause) {
        Drive("until-true match /playing == false 15\nkey Left up\nuntil-true match /playing == true 5");
        EXPECT_EQ(Drill().CurrentTutorialFailureCauses(), std::vector{cause});
    }

    /// The part, the retries and the causes of each completion reported so far.
    static std::vector<std::string> Reports() {
        std::vector<std::string> reports;
        for (const auto& event : Sender().PendingEvents()) {
            if (event.eventName != "TutorialMatch") continue;
            std::map<std::string, std::string> values;
            for (const auto& parameter : event.eventParams) values[parameter.name] = parameter.value.value_or("");
            reports.push_back(
                fmt::format("{} {} {}", values["TutorialPart"], values["Retries"], values["FailureCauses"]));
        }
        return reports;
    }

    void Skip() { Drive("tap SkipTutorial\nwait 0.5\ntap TwoOptions/Box/Buttons/Ok"); }
};

TEST_F(TutorialTest, TheRivalWinsTheRaceAgainstAnIdlerAndTheCourseStartsAfresh) {
    Begin(Sprint);
    Drive("place user 0 3\nwait 0.1");
    EXPECT_EQ(Drill().StepsLeft(), 3);
    ExpectResetFor(RivalWin);
    EXPECT_EQ(Drill().StepsLeft(), 4);
    Drive("until-true match /playing == false 15");
}

// A person keeps sprint held while a lost race starts again, and runs on: one press, one boost for each try.
TEST_F(TutorialTest, ASprintHeldThroughTheRestartOfTheRaceSprintsAgainOnceItResumes) {
    int boosts = 0;
    GamePlayEvents::onBoostStatusChange.Add(kNoOwner, [&](bool status, bool) { boosts += status; });
    const auto fingerOnSprint = [] {
        const Vec2 centre = Scenes::FindObject("BoostButton")->Get<Widget>()->ScreenRect().Center();
        return fmt::format("{} {}", centre.x, World::Current().host.screenSize.y - centre.y);
    };
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "key" : "finger");
        Begin(Sprint);
        boosts = 0;
        Drive(byKey ? "key \"Left Shift\" down" : "touch 7 down " + fingerOnSprint());
        Drive("key Right down\nwait 0.1");  // Into the cone ahead.
        EXPECT_TRUE(Game().player->IsBoosting());
        ExpectResetFor(HitCones);
        const float stamina = Game().player->stamina;
        Drive("key Right down\nwait 0.1");
        EXPECT_TRUE(Game().player->IsBoosting());
        EXPECT_EQ(boosts, 2);
        EXPECT_LT(Game().player->stamina, stamina);  // It spends as it sprints, and recovers only once it lets go.
        Drive(byKey ? "key \"Left Shift\" up" : "touch 7 up " + fingerOnSprint());
        Drive("key Right up\nwait 0.1");
        EXPECT_FALSE(Game().player->IsBoosting());
    }
}

// Until the next try begins the banner says why the last was lost and that the next comes by itself; then it goes,
// leaving the pitch clear as the player sets off, in the cones' drill and the race alike.
TEST_F(TutorialTest, WhyATryWasLostIsUpUntilTheNextTryBegins) {
    Begin(Dribble);
    // Into the cone ahead.
    Drive(R"(key Right down
             until-true match /playing == false 5
             key Right up
             until Tips/Banner/Tip 1
             expect screen /labels contains "You touched a cone. Run round them!"
             expect screen /labels contains "Get ready, you go again in a moment.")");
    ExpectResetFor(HitCones);
    Drive("wait 1");
    EXPECT_FALSE(TipsView::IsTipsVisible());
    Drive("until-gone Tips/Banner/Tip 1");

    // The race lost: the rival is let run while the user stands.
    Begin(Sprint);
    Drive(R"(until-true match /playing == false 30
             wait 0.5
             expect screen /labels contains "The rival got there first. Hold sprint!"
             until-true match /playing == true 10
             wait 1
             expect screen /labels lacks "The rival got there first")");
}

// Each cone is a try lost: the second, touched as the first one's loss stops play, counts and resets as well.
TEST_F(TutorialTest, TwoConesTouchedInQuickSuccessionAreTwoLossesAndTheDrillStillComesBack) {
    Begin(Dribble);
    int losses = 0;
    Drill().OnCurrentTutorialLost.Add(kNoOwner, [&](bool) { ++losses; });
    const auto cones = Scenes::FindAll<TrainingConeController>();
    ASSERT_GE(cones.size(), 2u);
    for (const size_t cone : {0u, 1u}) {
        const Vec3 spot = cones[cone]->Self()->Position();
        Drive(fmt::format("place user {} {}\nwait 0.1", spot.x, spot.z));
    }
    EXPECT_EQ(losses, 2);
    EXPECT_EQ(Drill().CurrentTutorialFailureCauses(), (std::vector{HitCones, HitCones}));
    Drive("until-true match /playing == true 10\nwait 1.5\nexpect match /playing == true");
    EXPECT_FALSE(AlertView::CoverIsUp());
    EXPECT_EQ(losses, 2);
    Drive("key Right down\nuntil-true match /playing == false 5\nkey Right up");  // Into the cone ahead, once more.
    EXPECT_EQ(losses, 3);
}

// The shooting drill's zone is switched off by a shot, and the area around it still watches the player.
TEST_F(TutorialTest, LeavingTheAreaResetsTheDrillAndKeepsItsSteps) {
    for (const auto& [drill, shot] : {std::pair{Pressure, false}, {Shoot, true}}) {
        SCOPED_TRACE(shot ? "after a shot" : "plain");
        Begin(drill);
        const int left = Drill().StepsLeft();
        Drill().CompletePlayerStep();
        if (shot) GamePlayEvents::onShoot.Raise(kUp, true, true);
        Drive("key Left down");
        ExpectResetFor(PlayerOutsideLimits);
        EXPECT_EQ(Drill().StepsLeft(), left - 1);
    }
}

TEST_F(TutorialTest, AShotThatIsNoGoalInTimeResetsTheDrill) {
    Begin(Shoot);
    GamePlayEvents::onShoot.Raise(kUp, true, true);
    Drive("wait 2.4\nexpect match /playing == true");
    ExpectResetFor(BallNotReachingGoal);
}

TEST_F(TutorialTest, AFreeBallBeyondTheLinesResetsThePassingDrill) {
    Begin(Pass);
    Drive("place ball -5.5 5");
    ExpectResetFor(BallOutsideLimits);
}

TEST_F(TutorialTest, ABallInTheNetRestartsADrillThatKeepsTheGoalsOff) {
    Begin(Dribble);
    ASSERT_FALSE(Game().areGoalsActive());
    const auto walls = Scenes::FindAll<WallBoundary>();
    const auto net = std::ranges::find_if(walls, [](const auto& wall) { return !wall->isNormalWall; });
    ASSERT_NE(net, walls.end());
    (*net)->onWallCollidedWithBall.Raise(false);
    Drive("until-true match /playing == false 2\nuntil-true match /playing == true 5");
}

TEST_F(TutorialTest, SkipFreezesTimeToAskAndReportsEachRemainingDrillOnce) {
    Begin(Tackle);
    Drive("tap SkipTutorial\nwait 0.5");
    EXPECT_EQ(Time::Scale(), 0);
    Drive("tap TwoOptions/Box/Buttons/Cancel\nwait 0.5\nkey Left down");
    ExpectResetFor(PlayerOutsideLimits);

    Preferences::SetInt("AnalyticsSentPressure", 1);
    Skip();
    Drive("wait 0.5");
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Tackle 1 PlayerOutsideLimits, ", "Switch 0 "}));
    Drive("until-scene Game 5");
    AwaitKickOff();
    EXPECT_EQ(Game().currentLevel->levelNo, 0);
}

TEST_F(TutorialTest, ASkipBetweenTwoDrillsCancelsTheNext) {
    Begin(Pressure);
    while (Drill().StepsLeft() > 0) Drill().CompletePlayerStep();
    Skip();
    Drive("until-scene Game 5");
    EXPECT_EQ(TutorialManager::instance->CurrentTutorial(), 0);
}

TEST_F(TutorialTest, AReplayEndsAtTheMenu) {
    Preferences::SetInt(TutorialManager::IS_REPLAYING_TUTORIAL_PP, 1);
    Begin(SwitchPlayers);
    while (Drill().StepsLeft() > 0) Drill().CompletePlayerStep();
    Drive("until Dashboard 6");
    EXPECT_FALSE(TutorialManager::IsPending());
    EXPECT_EQ(Preferences::GetInt(TutorialManager::IS_REPLAYING_TUTORIAL_PP), 0);
}

// No menu leads there, but a match asked for meanwhile must neither fault nor play a drill without its scene.
TEST_F(TutorialTest, AMatchAskedForDuringAReplayGoesBackToTheDrill) {
    Preferences::SetInt(TutorialManager::IS_REPLAYING_TUTORIAL_PP, 1);
    Begin(Sprint);
    Drive("play-level 2\nuntil-scene InteractiveTutorial\nuntil-true match /playing == true 20");
    EXPECT_TRUE(Game().tutorialController);
    EXPECT_EQ(Drill().Mode(), Sprint);
}

}  // namespace
}  // namespace strivix

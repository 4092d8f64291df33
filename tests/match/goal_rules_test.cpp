/*
 * Plays whole matches to check what a goal does: whether it counts in each level mode, whether it
 * ends the match, and what the restart changes. The table-driven test sets the level up between
 * StartGame and Play, then for each kick waits for the kick-off, shoots and compares the running
 * score. The other tests change one circumstance each, such as a drill, the first career match or
 * a delayed call still pending.
 */
#include "app/utilities/delays.h"
#include "engine/core/preferences.h"
#include "engine/json/reader.h"
#include "engine/scene/description.h"
#include "match/match_test.h"
#include "match/pitch/scene_hooks.h"
#include "match/referee/match_analytics.h"
#include "support/world_test.h"

namespace strivix {
namespace {

using enum LevelMode;

// Tap alone is shot without power, so an own goal has power too. PowerFromAfar differs from Power
// only in its range, PowerOffWall only in KickInto's last argument.
enum class Kick { Tap, Power, PowerOffWall, PowerFromAfar, OwnGoal };

// The start is the score right after Play, before any kick. Where wins is false, the match must
// not have ended at all, not even in defeat.
struct GoalCase {
    LevelMode mode;
    std::pair<int, int> start;
    std::vector<std::pair<Kick, std::pair<int, int>>> kicks;  ///< Each with the score after it.
    bool wins = false;
};

// Every level has a head start of 1 for the computer, and a head start or target of 2 for the user.
const GoalCase kCases[] = {
    {Normal, {0, 0}, {{Kick::Tap, {1, 0}}, {Kick::OwnGoal, {1, 1}}, {Kick::Power, {2, 1}}}},
    {PlayerAttack, {0, 1}, {{Kick::Tap, {1, 1}}, {Kick::OwnGoal, {1, 2}}}},
    {PlayerDefense, {2, 0}, {{Kick::OwnGoal, {2, 1}}, {Kick::Tap, {3, 1}}}},
    {NoPowerup, {0, 0}, {{Kick::Tap, {1, 0}}, {Kick::OwnGoal, {1, 1}}}},
    {NormalShootOnly, {0, 0}, {{Kick::Tap, {1, 0}}, {Kick::OwnGoal, {1, 1}}}},
    {ShootOnly,
     {0, 0},
     {{Kick::Tap, {0, 0}}, {Kick::Power, {1, 0}}, {Kick::OwnGoal, {1, 0}}, {Kick::Power, {2, 0}}},
     true},
    {ShootWithGK, {0, 0}, {{Kick::Tap, {0, 0}}, {Kick::Power, {1, 0}}, {Kick::Power, {2, 0}}}, true},
    {AlternateShootOnly, {0, 0}, {{Kick::Power, {0, 0}}, {Kick::PowerOffWall, {1, 0}}, {Kick::Power, {1, 0}}}},
    {DistanceShoot, {0, 0}, {{Kick::Power, {0, 0}}, {Kick::PowerFromAfar, {1, 0}}}},
    {Tutorial, {0, 0}, {{Kick::OwnGoal, {0, 0}}}},
};

class GoalRules : public MatchTest, public testing::WithParamInterface<GoalCase> {};

TEST_P(GoalRules, Hold) {
    StartGame();
    TheLevel().levelMode = GetParam().mode;
    TheLevel().tutorialMode = TutorialMode::Tackle;
    // Set for every mode, so that the modes without a head start are seen to ignore it:
    // PlayerAttack starts at 0-1 and PlayerDefense at 2-0, but Normal at 0-0. In ShootOnly the 2
    // is the target that wins.
    TheLevel().aiStartGoalCountForAttack = 1;
    TheLevel().playerStartGoalCountForAttack = 2;
    Play();
    EXPECT_EQ(Score(), GetParam().start);
    EXPECT_EQ(Game().ai->Self()->IsActive(), !TheLevel().IsAttackMode());

    for (const auto& [kick, score] : GetParam().kicks) {
        AwaitKickOff();
        // Half the field's length is the boundary that DistanceShoot judges by. On a field 10
        // long, Power is shot at 4.6 and scores nothing there, while PowerFromAfar at 5.2 counts.
        const float range = Game().fieldLength / 2 + (kick == Kick::PowerFromAfar ? 0.2f : -0.4f);
        // No score can be -1, so finding it afterwards proves that the kick wrote nothing, whereas
        // a judged shot that did not count writes 0 or the unchanged score.
        Preferences::SetInt(MatchAnalytics::PLAYER_GOALS_PP, -1);
        KickInto(kick == Kick::OwnGoal ? OwnGoal() : RivalGoal(), kick != Kick::Tap, range, kick == Kick::PowerOffWall);
        EXPECT_EQ(Score(), score);
        // What an abandoned match reports: every judged shot at the rival's goal writes it, counted or not.
        const bool judged = kick != Kick::OwnGoal && GetParam().mode != Tutorial;
        EXPECT_EQ(Preferences::GetInt(MatchAnalytics::PLAYER_GOALS_PP), judged ? score.first : -1);
    }
    EXPECT_EQ(endings, GetParam().wins ? std::vector{true} : std::vector<bool>());
}

// The mode names the test, and test names must be unique, so a mode can have only one row in the
// table.
INSTANTIATE_TEST_SUITE_P(Modes, GoalRules, testing::ValuesIn(kCases),
                         [](const auto& each) { return std::string(EnumName(each.param.mode)); });

TEST_F(MatchTest, ADrillsGoalIsAnnouncedButNotCounted) {
    StartGame();
    TheLevel().levelMode = Tutorial;
    TheLevel().tutorialMode = TutorialMode::Tackle;
    Play();
    int announced = 0;
    GamePlayEvents::onPlayerGoal.Add(kNoOwner, [&announced] { ++announced; });
    Game().ball->Self()->SetPosition(RivalGoal() + kUp * 0.2f);
    Drive("wait 0.2");
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Score(), std::pair(0, 0));
}

TEST_F(MatchTest, InTheFirstCareerMatchAnOwnGoalIsOnlyATip) {
    StartGame();
    Level& first = *Hub().getAddressableController()->getLevelData()->Find(0);
    // Copies over the stored level itself, through the reference. The number is set afterwards
    // because the copy overwrites it.
    first = TheLevel();
    first.levelNo = 0;
    Play(0);
    KickInto(OwnGoal());
    ExpectText("made.self.goal");
    AwaitKickOff();
    EXPECT_EQ(Score(), std::pair(0, 0));
    KickInto(RivalGoal());
    EXPECT_EQ(Score(), std::pair(1, 0));
}

using GoalHook = WorldTest;

// A hook whose side is neither listens to no goal at all.
TEST_F(GoalHook, ListensToTheGoalsOfItsOwnSideOnly) {
    const Ref<OnGoalEventListener> hook = Object::Create("Hook")->Add<OnGoalEventListener>();
    for (const int side : {0, 1, 2}) {
        SCOPED_TRACE(side);
        // The side is changed while the hook is disabled, because it picks its event on being
        // enabled. A handler left over from the side before would fail the next round.
        hook->SetEnabled(false);
        Description fields;
        hook->Describe(fields);
        Reader reader;
        fields.Read(Json(Json::Object{{"goalScorer", side}}), reader);
        ASSERT_FALSE(reader.Failed());
        hook->SetEnabled(true);
        EXPECT_EQ(GamePlayEvents::onPlayerGoal.HasHandlers(), side == 0);
        EXPECT_EQ(GamePlayEvents::onAIGoal.HasHandlers(), side == 1);
    }
}

// The computer's rest after a shot and its check after winning the ball are such calls: none runs after the restart.
TEST_F(MatchTest, AGoalCancelsTheDelayedCallsStillPending) {
    StartGame();
    Play();
    int ran = 0;
    GeneralUtilities::setDelay(8, {kNoOwner, [&ran] { ++ran; }});
    KickInto(RivalGoal());
    AwaitKickOff();
    // Waits the full delay again after the restart, so a call that was merely postponed by the
    // goal would have run by now.
    Drive("wait 8");
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(Score(), std::pair(1, 0));
}

TEST_F(MatchTest, TheSideThatConcededRestartsFurtherForward) {
    StartGame();
    Play();
    // Taken before any goal. The second restart is measured from the same spots, which shows that
    // the 3 units forward are dropped once the other side concedes, not added up. Forward is
    // towards greater x for the user and smaller x for the rival.
    const float userSpot = Game().player->Position().x, rivalSpot = Game().ai->Position().x;
    KickInto(OwnGoal());
    AwaitKickOff();
    EXPECT_NEAR(Game().player->Position().x, userSpot + 3, 0.1f);
    EXPECT_NEAR(Game().ai->Position().x, rivalSpot, 0.1f);
    KickInto(RivalGoal());
    AwaitKickOff();
    EXPECT_NEAR(Game().player->Position().x, userSpot, 0.1f);
    EXPECT_NEAR(Game().ai->Position().x, rivalSpot - 3, 0.1f);
}

}  // namespace
}  // namespace strivix

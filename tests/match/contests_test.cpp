/*
 * Plays out the contests between the user's side and the computer's: touches, tackles, dashes,
 * passes, switches, teleports, shots, blocks and roaming hazards. KickOff starts a match in which
 * the computer's side is held back by a long response time, and Put and GiveBallTo set the scene.
 * A test then calls the rules' parts (contacts, possession, director) directly or runs the play by
 * driver commands, and reads the outcome from the characters, the log or the reports. User and AI
 * look up the current character at each call, because a switch or a reset can put another in its
 * place.
 */
#include <set>

#include "app/utilities/x_debug.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/json/reader.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "match/contests/match_play.h"
#include "match/hazards/cot_behaviour.h"
#include "match/hazards/mini_event_controller.h"
#include "match/match_test.h"
#include "match/pitch/trigger_broadcast.h"
#include "match_ui/indicators/object_follower.h"
#include "match_ui/indicators/players_shadows_instancer.h"
#include "players/ai/ally_behaviour.h"
#include "players/game_timer.h"

namespace strivix {
namespace {

/// The computer's side waits out the test unless it is told to move.
class Contests : public MatchTest {
protected:
    // anyTouchWins decides whether a bare touch takes the ball from the opponent; without it a
    // tackle is needed. All the level's changes have to be made before Play.
    void KickOff(LevelType type = LevelType::ONE_VS_ONE, bool anyTouchWins = true) {
        StartGame();
        Level& level = TheLevel();
        level.levelType = type;
        // The tuning is copied before it is changed, so that the long wait does not get into the
        // data the level was loaded with. The mates are filled in afterwards and so share the
        // changed copy.
        level.mainAI.aiData = New<AIData>(*level.mainAI.aiData);
        level.mainAI.aiData->BeginResponseTime = 1000;
        level.aiTeamData.assign(2, level.mainAI);
        level.keepAutoCaptureBallFromOpponent = anyTouchWins;
        level.shouldUsePowerupsInLevel = true;
        Play();
    }

    static PlayerControllerV3& User() { return *Game().player; }
    static AIBehaviourV3& AI() { return *Game().ai; }
    static MatchPlay& Rules() { return Game().Play(); }

    static void Put(PlayerBase& character, float x, float z = 0) { character.Self()->SetPosition({x, 0.5f, z}); }
    static void GiveBallTo(PlayerBase& character) {
        // The ball is first moved to the foot, so that it is taken up where it will be carried.
        Game().ball->Self()->SetPosition(character.FootPos()->Position());
        character.AcquireBallForDribble(Game().ball->Self());
    }

    /// Kicks off with the two far apart, and waits for the first hazard.
    void AwaitHazard() {
        KickOff();
        Put(User(), -6.5f, 6);
        Put(AI(), 14.5f, 6);
        for (int second = 0; second < 20 && !Game().miniEventController->Hazard(); ++second) Drive("wait 1");
        // A failed ASSERT leaves only this helper, not the test. Callers therefore wrap the call
        // in ASSERT_NO_FATAL_FAILURE before they use the hazard.
        ASSERT_TRUE(Game().miniEventController->Hazard());
    }
};

TEST_F(Contests, ATouchWinsTheBallAndStunsUnlessItIsShielded) {
    KickOff();
    GiveBallTo(AI());
    AI().ActivateShield();
    // Behind the shield neither a touch nor a dash may take the ball.
    Rules().contacts.OnPlayerCollidedWithBall();
    Rules().contacts.Player_onBallCollidedWhileDash();
    EXPECT_TRUE(AI().HasBall());

    AI().SetAllPowerups(false);
    // Read before the touch, which raises the speed in the character's tuning.
    const float usualSpeed = AI().aiData()->velocityWithoutBall;
    Rules().contacts.OnPlayerCollidedWithBall();
    EXPECT_TRUE(User().HasBall());
    EXPECT_TRUE(AI().IsStunned());
    // The stunned opponent gets a tenth more speed, but in tuning of its own: the level's object
    // keeps the old value, which a reset gives back to the character.
    EXPECT_FLOAT_EQ(AI().aiData()->velocityWithoutBall, usualSpeed * 1.1f);
    EXPECT_EQ(TheLevel().mainAI.aiData->velocityWithoutBall, usualSpeed) << "The shared tuning must stay as it is.";
}

TEST_F(Contests, WhereATouchIsNotEnoughATackleIs) {
    KickOff(LevelType::ONE_VS_ONE, false);
    GiveBallTo(AI());
    Rules().contacts.OnPlayerCollidedWithBall();
    EXPECT_TRUE(AI().HasBall());
    // The same touch that has just failed wins the ball while a tackle is under way.
    User().PerformTackle(nullptr);
    Rules().contacts.OnPlayerCollidedWithBall();
    EXPECT_TRUE(User().HasBall());
}

TEST_F(Contests, ADashKnocksTheCarrierDownAndTheBallOn) {
    KickOff();
    GiveBallTo(User());
    Rules().contacts.Ai_onBallCollidedWhileDash();
    EXPECT_TRUE(User().IsStunned());
    // The ball flies on towards negative x at the shooting speed of the one who dashed.
    EXPECT_NEAR(Game().ball->getBallVelocity().x, -AI().aiData()->normalShootSpeed, 0.2f);
    // A stunned user can neither teleport nor raise a shield, but may still call the goalkeeper.
    EXPECT_FALSE(Game().CanPlayerPerformPowerup(PowerupType::TELEPORT));
    EXPECT_FALSE(Game().CanPlayerPerformPowerup(PowerupType::SHIELD));
    EXPECT_TRUE(Game().CanPlayerPerformPowerup(PowerupType::GOALKEEPER));
}

TEST_F(Contests, ACharacterDribblingAlongAWallMovesOnEveryFrame) {
    KickOff();
    Drive(
        "place user -4 4\nplace ball -3 4\nkey Right down\nuntil-true match /characters/0/hasBall == true 1\n"
        "key Up down\nwait 1.2");
    ASSERT_GT(Game().ball->Position().z, 6.3f) << "the ball is against the boards";
    // Right and Up are both still held, so the character pushes against the boards while it runs
    // along them. Progress is checked at each step, because an average would hide a character that
    // sticks for some frames and then jumps ahead.
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 before = User().Position();
        Drive("wait 0.01");
        EXPECT_GT(User().Position().x - before.x, 0.02f) << frame;
        EXPECT_LT(std::abs(User().Position().z - before.z), 0.005f) << frame;
    }
    EXPECT_TRUE(User().HasBall());
}

TEST_F(Contests, ARefusedDashOrTackleLeavesTheOpponentRunning) {
    KickOff();
    // Sets the opponent running in spite of the response time of 1000.
    AI().BeginImmediate();
    AI().ApplyBoost(false, true);  // It rests.
    AI().PerformDash(nullptr);
    EXPECT_TRUE(AI().IsOnItsWay());

    AI().ForceStopBoostRest();
    // With an interval this long the tackle comes too soon after the last use and is refused.
    AI().aiData()->powerupUsageInterval = 1e6f;
    AI().PerformTackle(nullptr);
    EXPECT_FALSE(AI().IsTackling());
    EXPECT_TRUE(AI().IsOnItsWay());
}

TEST_F(Contests, OnlyAPartOfTheUserSetsOffTheOpponentsAlert) {
    KickOff();
    Drive("wait 1.2");  // For the opponent to start.
    int alerts = 0;
    AI().onPlayerReachedInVicinity.Add(kNoOwner, [&] { ++alerts; });
    const auto alert = AI().Self()->FindChild("AlertTrigger")->Get<TriggerBroadcast>();
    // Raises the trigger's event by hand with the other object's collider, so the outcome does not
    // hang on how the physics would bring the two together.
    const auto touch = [&](Ref<Object> other) {
        alert->OnTrigger_Enter.Raise(alert->Self()->Get<Collider>(), other->Get<Collider>());
    };
    touch(User().Self());
    ASSERT_FALSE(Game().ball->Self()->Parent());  // The free ball lies at the top of the scene.
    touch(Game().ball->Self());
    EXPECT_EQ(alerts, 0);
    // A child of the user counts, whereas the user's root object did not.
    touch(User().Self()->FindChild("DashTrigger"));
    EXPECT_EQ(alerts, 1);
    // The ball has no parent to look up, and that must not raise a fault either.
    EXPECT_EQ(TakeFaults(), 0);
}

// From its set-up on, not only in play, the sphere grows from a point to its radius every 0.3 s.
TEST_F(Contests, TheOpponentsAlertGrowsAgainAndAgainSoThatWhoStaysNearIsNoticedAgain) {
    StartGame();
    Drive("play-level " + std::to_string(kLevel));
    const auto sphere = AI().Self()->FindChild("AlertTrigger")->Get<SphereCollider>();
    const float full = AI().aiData()->PlayerDetectionRadius;
    // The first round looks at the sphere before kick-off; AwaitKickOff at its end brings the
    // match into play for the second.
    for (const char* when : {"before play", "in play"}) {
        SCOPED_TRACE(when);
        std::vector<float> radii;
        // The comma makes the condition record the radius and then give false, so it runs for the
        // full 0.9 s with a sample at each check.
        driver->RunUntil([&] { return radii.push_back(sphere->Radius()), false; }, 0.9);
        // Counts the samples that are smaller than the one before. The range starts at the second
        // sample while i starts at the first, so 1, 2, 3, 1, 2 gives one drop.
        const auto drops = std::ranges::count_if(
            radii.begin() + 1, radii.end(), [&, i = size_t(0)](float radius) mutable { return radius < radii[i++]; });
        // In 0.9 s there is room for three growths of 0.3 s; whether two or three drops are seen
        // depends on where in a growth the sampling begins.
        EXPECT_GE(drops, 2);
        EXPECT_LE(drops, 3);
        EXPECT_LT(std::ranges::min(radii), 0.1f * full + 0.01f);
        EXPECT_GT(std::ranges::max(radii), 0.9f * full);
        // Many different sizes show that it grows smoothly and does not jump between a few.
        EXPECT_GT(std::set(radii.begin(), radii.end()).size(), 20u);
        AwaitKickOff();
    }
    EXPECT_EQ(TakeFaults(), 0);
}

// The sphere notices a character as it reaches it, once each time it grows, and so sooner the nearer the character
// stands. One that stays within its reach is no news at every frame of a growth: the director would decide anew each
// time.
TEST_F(Contests, WhoStaysNearTheOpponentIsNoticedOnceEachTimeItsAlertGrows) {
    KickOff();
    const float full = AI().aiData()->PlayerDetectionRadius;
    const auto sphere = AI().Self()->FindChild("AlertTrigger")->Get<SphereCollider>();
    std::vector<float> reaches;  // The sphere's radius at each notice.
    AI().onPlayerReachedInVicinity.Add(kNoOwner, [&] { reaches.push_back(sphere->Radius()); });
    std::vector<float> widest;
    for (const float share : {0.6f, 0.85f}) {  // Nearer, and the user would stand within its smallest size.
        SCOPED_TRACE(share);
        Put(User(), AI().Position().x - full * share, AI().Position().z);
        // Lets the growth that was under way when the user was moved come to its end; what it
        // reported is then cleared.
        Drive("wait 0.3");
        reaches.clear();
        Drive("wait 0.9");
        // Three growths fit into 0.9 s, and one notice more or less is allowed for at the edges. A
        // notice at each frame would give far more.
        ASSERT_GE(reaches.size(), 2u);
        EXPECT_LE(reaches.size(), 4u) << testing::PrintToString(reaches);
        widest.push_back(std::ranges::max(reaches));
    }
    // At 0.6 of the full radius the user is reached by a smaller sphere than at 0.85. Both stay
    // below 0.95 of it, so the notice comes on the way and not when the sphere is full.
    EXPECT_LT(widest[0], widest[1]);
    EXPECT_LT(widest[1], full * 0.95f);
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(Contests, ACharacterThatIsOffWhenShadowsAreCastGetsOneToo) {
    KickOff(LevelType::THREE_VS_THREE);
    const Ref<Object> resting = Game().allAllies.front()->Self();
    // Switched off before the new instancer exists, so the instancer meets it in that state.
    resting->SetActive(false);
    const Ref<Object> shadows = Object::Create("MoreShadows");
    // The component describes its fields and they are filled from JSON built here, so the test
    // needs no template file.
    Description fields;
    shadows->Add<PlayersShadowsInstancer>()->Describe(fields);
    Reader reader;
    fields.Read(
        Json(Json::Object{{"playerShadowFollower", "match/shadow"}, {"rivalShadowFollower", "match/rival_shadow"}}),
        reader);
    ASSERT_FALSE(reader.Failed());
    Drive("wait 0.1");
    const auto followers = shadows->GetAllInChildren<ObjectFollower>(Search::All);
    EXPECT_TRUE(
        std::ranges::any_of(followers, [&](const auto& shadow) { return shadow->FollowedObject() == resting; }));
}

TEST_F(Contests, AResetSaysItStopsTheOpponentsAgentOnlyWhenTheAgentWasOn) {
    KickOff();
    XDebug::AddMask(Mask::AI);
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        const Ref<NavAgent> agent = AI().Self()->Get<NavAgent>();
        // Both rounds start from a known state of the agent, whatever the round before left
        // behind.
        on ? AI().EnableAiAgentExplicitly() : agent->SetEnabled(false);
        bool told = false;
        // The sink lives for one round, as does the flag that it sets. Once true, the flag stays
        // so whatever lines follow.
        const ScopedLogSink sink{[&told](LogLevel, std::string_view line) {
            told = told || Contains(line, "Disabling agent to reset the game");
        }};
        AI().ResetGame();
        EXPECT_EQ(told, on);
        // The agent ends up off in both rounds; only the message differs.
        EXPECT_FALSE(agent->IsEnabled());
    }
}

TEST_F(Contests, APassHandsControlToTheReceiverAndAResetHandsItBack) {
    KickOff(LevelType::THREE_VS_THREE);
    // The object is kept, because after the pass User() stands for another one.
    const Ref<Object> passer = User().Self();
    GiveBallTo(User());
    Drive("wait 1.5");
    Rules().ProcessPlayerPass();
    Drive("wait 2");
    EXPECT_NE(User().Self(), passer);
    EXPECT_TRUE(User().HasBall());
    // The passer has taken the receiver's place among the allies, so their number is unchanged.
    EXPECT_EQ(User().GetAllAllies().size(), 2u);

    // The computer's side changes its leader as well, which gives the reset an exchange to undo on
    // either side.
    Rules().possession.SwitchAIFormAlly(Game().ai, AI().GetAllAllies().front());
    Game().ResetGame(true, true);
    EXPECT_EQ(User().Self(), passer);
    EXPECT_EQ(AI().Self(), Game().originalAI);
    EXPECT_EQ(AI().aiData(), TheLevel().mainAI.aiData);
    // Six characters, less the two leaders.
    EXPECT_EQ(Game().allAllies.size(), 4u);
}

TEST_F(Contests, AfterASwitchTheAlliesAreListedInTheOrderThatTheyWereMade) {
    KickOff(LevelType::THREE_VS_THREE);
    // Taken before the switch, as the order to compare with.
    const std::vector<Ref<AllyBehaviour>> made = Scenes::FindAll<AllyBehaviour>();
    Rules().possession.SwitchAIFormAlly(Game().ai, AI().GetAllAllies().front());
    std::vector<ptrdiff_t> places;
    // The place of each ally in the earlier list. One that was not in it gets the list's size as
    // its place, and so has to come last.
    for (const Ref<AllyBehaviour>& ally : Game().allAllies)
        places.push_back(std::ranges::find(made, ally) - made.begin());
    EXPECT_EQ(places.size(), 4u);
    EXPECT_TRUE(std::ranges::is_sorted(places)) << testing::PrintToString(places);
}

// Handing control over would put it back into play while the teleport still carries it under the pitch.
TEST_F(Contests, ATeammateThatReachesTheBallWaitsForTheUsersTeleportToEnd) {
    KickOff(LevelType::THREE_VS_THREE);
    const Ref<Object> traveller = User().Self();
    const Ref<AllyBehaviour> mate = User().GetAllAllies().front();
    // Puts the mate under watch: from now on its touch of the ball would hand it the control.
    Rules().possession.OnBallDetectedInPlayerAllyVicinity(mate, false);
    AI().Teleport(Game().player, true);
    User().Teleport(Game().ai, false);
    Drive("wait 0.1");
    // The premise of the test: the teleport must still be going on when the touch comes.
    ASSERT_TRUE(User().IsPerformingPowerup());
    // The touch is raised by hand, so it is certain to fall within the teleport.
    mate->onCollidedWithBall.Raise();
    EXPECT_EQ(User().Self(), traveller);
    EXPECT_TRUE(User().IsPerformingPowerup());
    Drive("until-true match /characters/0/state != POWERUP 5\nwait 0.5");
    EXPECT_EQ(User().Self(), traveller);
    // Characters are put down at a height of 0.5, so above 0.45 it stands on the pitch and is not
    // left beneath it.
    EXPECT_GT(User().Position().y, 0.45f);
}

// As above: the teleport carries its character on under the pitch whoever then plays it.
TEST_F(Contests, TheSwitchWaitsForTheUsersTeleportToEnd) {
    KickOff(LevelType::THREE_VS_THREE);
    const Ref<Object> traveller = User().Self();
    AI().Teleport(Game().player, true);
    User().Teleport(Game().ai, false);
    Drive("wait 0.1");
    ASSERT_TRUE(User().IsPerformingPowerup());
    // The user asks for the switch in the middle of the teleport, and it must not be carried out
    // then.
    Rules().possession.Player_onPerformPlayerSwitch();
    EXPECT_EQ(User().Self(), traveller);
    Drive("until-true match /characters/0/state != POWERUP 5\nwait 0.5");
    EXPECT_EQ(User().Self(), traveller);
    // The mates are checked too: had control changed hands, the traveller would now be one of
    // them.
    for (const Ref<AllyBehaviour>& mate : User().GetAllAllies()) EXPECT_GT(mate->Position().y, 0.45f);
    EXPECT_GT(User().Position().y, 0.45f);
}

// The computer's check after a release, repeated while the user runs with the ball, leaves it in the user's feet.
TEST_F(Contests, TheChecksAfterAReleaseStopTheBallIgnoringItsCarrier) {
    KickOff(LevelType::THREE_VS_THREE);
    GiveBallTo(User());
    Drive("wait 0.5");
    int touches = 0;
    User().onCollidedWithBall.Add(kNoOwner, [&] { ++touches; });
    // The check is started although the user has the ball, as happens when the user picks it up
    // soon after a release.
    Rules().possession.OnBallReleased(false);
    Drive("wait 0.5");
    // While the ball ignores its carrier no touch can be reported, so a count above zero shows
    // that the ignoring has ended. HasBall shows that the ball was not lost by it.
    EXPECT_GT(touches, 0);
    EXPECT_TRUE(User().HasBall());
}

TEST_F(Contests, APassToANeighbourIsAShot) {
    KickOff(LevelType::THREE_VS_THREE);
    GiveBallTo(User());
    // Both mates stand level with the user, too near for a pass.
    for (const auto& ally : User().GetAllAllies()) Put(*ally, User().Position().x, 2.9f);
    Rules().ProcessPlayerPass();
    EXPECT_TRUE(User().IsShooting());
}

TEST_F(Contests, AWatchThatCannotBeEndedIsReportedAndThePlayGoesOn) {
    KickOff(LevelType::THREE_VS_THREE);
    const Ref<AllyBehaviour> mate = User().GetAllAllies().front();
    Rules().possession.OnBallDetectedInPlayerAllyVicinity(mate, false);
    // Without a watch there would be nothing to dismiss, and the error would not come up.
    ASSERT_EQ(Rules().possession.Watched(), mate);
    Game().ball->Self()->SetPosition(User().FootPos()->Position());
    const Ref<AIBehaviourV3> leader = Game().ai;
    Game().ai = {};  // The next step asks after it.
    Rules().possession.DismissCaptureEventForCurrentTarget(false);
    // Put back before the next frame runs, since the play needs its leader.
    Game().ai = leader;

    // The error is caught and becomes a crash report, so no fault may be counted. The report has
    // to name the step that failed and hold a trace that leads to it.
    EXPECT_EQ(TakeFaults(), 0);
    const auto reports = Outside().reports.crashes.Read();
    ASSERT_FALSE(reports.empty());
    const Json& keys = reports.back()["keys"];
    EXPECT_EQ(keys["Error"].AsString(), "Dismiss ball capture");
    EXPECT_NE(keys["Stacktrace"].AsString().find("SwitchToNearest"), std::string::npos);
    Drive("wait 1");
    EXPECT_TRUE(Game().Play().IsRunning());
}

TEST_F(Contests, EachSideSwitchesToItsCharacterNearestTheBall) {
    KickOff(LevelType::THREE_VS_THREE);
    const Ref<AllyBehaviour> mate = User().GetAllAllies().back(), rival = AI().GetAllAllies().back();
    Put(*mate, 4, 3);
    Put(*rival, 4, -3);
    Rules().possession.Player_onPerformPlayerSwitch();
    // The user's side switches on request, the computer's in its check after a release.
    Rules().possession.OnBallReleased(false);
    EXPECT_EQ(User().Self(), mate->Self());
    EXPECT_EQ(AI().Self(), rival->Self());
}

TEST_F(Contests, ADefensiveOpponentHoldsItsLineWhileTheUserIsFarAlongThePitch) {
    KickOff();
    AI().isDefensive = true;
    std::string log;
    const ScopedLogSink sink([&](LogLevel, std::string_view line) { log += std::string(line) + "\n"; });
    XDebug::AddMask(Mask::AI);
    // Both distances are tried with the ball carried and with it free, to show that the distance
    // alone decides: 5 apart holds the line, 2 does not.
    const struct {
        bool carried;
        float apart;  ///< Along the pitch.
        bool holds;
    } cases[] = {{true, 5, true}, {false, 5, true}, {false, 2, false}, {true, 2, false}};
    for (const auto& [carried, apart, holds] : cases) {
        SCOPED_TRACE(testing::Message() << (carried ? "carried, " : "free, ") << apart << " apart");
        Game().ResetGame(true, true);
        AwaitKickOff();
        Put(AI(), 4, 2);
        // apart is the gap along x alone; across the pitch the two are 4 from each other in all
        // cases. For 5 the user stands at x = -1, for 2 at x = 2.
        Put(User(), 4 - apart, -2);
        if (carried) GiveBallTo(User());
        // Emptied right before the decision, so that nothing written during the kick-off or the
        // set-up is taken for its answer.
        log.clear();
        Rules().director.ProcessAIDecisionWhenAIReachedDestinationWithoutBall();
        EXPECT_EQ(Contains(log, "AI is predicting player position in defense line"), holds) << log;
    }
}

TEST_F(Contests, TheOpponentWritesWhatItDoesToTheLog) {
    KickOff();
    std::string log;
    const ScopedLogSink sink([&](LogLevel, std::string_view line) { log += std::string(line) + "\n"; });
    XDebug::AddMask(Mask::AI | Mask::Game);
    AIData& tuning = *AI().aiData();
    // With no interval between uses, one case does not get the next one's move refused; the short
    // boost ends within the 1.5 s that a case runs.
    tuning.powerupUsageInterval = 0;
    tuning.boostTime = 0.5f;
    const std::string name = AI().Name();
    const Ref<Object> besideIt = Object::Create("Spot");
    // An action to start, and parts of the lines that it must leave in the log.
    struct Case {
        std::function<void()> begin;
        std::vector<std::string> lines;  ///< In this order.
    };
    const Case cases[] = {
        {[&] {
             Put(User(), -3);
             GiveBallTo(User());
             Put(AI(), 12);
             AI().BeginImmediate();
         },
         {name + ": Corrected TargetPoint  ("}},
        {[&] {
             besideIt->SetPosition(AI().Position());
             AI().ForceMovePlayerAwayFromObject(User().Self(), 1, {besideIt}, Game().ball->Self());
         },
         {"[AI]: Setting final target to "}},
        {[&] { AI().PerformTackle(nullptr); },
         {"Motion routine stopped", "Parallel attack ended", "Booster step check done  with state RUNNING",
          "[AI]: After ended tackle, AI doesnt have the ball to follow current target ",
          "[AI]: After ended tackle, the target set to "}},
        {[&] {
             AI().Teleport(Game().player, true);
             User().Teleport(Game().ai, false);
         },
         {"<color=yellow>[AI]: Activating power up by disabling agent</color>"}},
        {[&] {
             GiveBallTo(AI());
             AI().PerformPass(Game().player, {}, true);
         },
         {name + ": Pass is complete. OnPassComplete called", name + ": State changed after pass compete",
          name + ": Enabling AI check"}},
        {[&] {
             GiveBallTo(AI());
             AI().Shoot(ShotType::NormalShot, {}, true, kForward);
         },
         {"<color=yellow>Disabling agent during shoot pre process</color>"}},
        {[&] { AI().ApplyBoost(true, false); },
         {name + ": Applying Boost..", name + ": Staring Boost..", "<color=pink>Update Speed to "}},
    };
    for (const Case& test : cases) {
        log.clear();
        test.begin();
        Drive("wait 1.5");
        size_t from = 0;
        for (const std::string& line : test.lines) {
            // Each search starts where the last one matched, which is what checks the order. After
            // a miss from is npos, so the later lines of that case are reported as missing too.
            from = log.find(line, from);
            EXPECT_NE(from, std::string::npos) << line << "\n" << log;
        }
    }
    XDebug::ClearMask();
}

TEST_F(Contests, TheOpponentsAimFollowsItsLevelTheScoreAndTheClock) {
    KickOff();
    // Counts how many of 1000 decisions are for a goal. The computer has one goal, so userGoals 0,
    // 1 and 2 mean that the user is behind, level and ahead.
    const auto hitsOf1000 = [](int aiLevel, int userGoals, float clock, int misses = 0) {
        AI().aiData()->aiLevel = aiLevel;
        *Game().currentGame = {.playerGoals = userGoals, .aiGoals = 1};
        Game().gameTimer->SyncGameTimer(clock);
        int hits = 0;
        for (int i = 0; i < 1000; ++i) {
            // Set again before each draw, so that all 1000 start from the same count whatever a
            // decision does to it.
            Rules().director.totalAIShootsWithoutGoal = misses;
            hits += Rules().director.EvaluateSuccessGoalDecision();
        }
        return hits;
    };
    // These three are matters of chance. For a share of 0.562 the standard deviation over 1000
    // draws is about 16, so a margin of 50 is some three times that and seldom fails by luck.
    EXPECT_NEAR(hitsOf1000(10, 1, 10, 4), 562, 50);
    EXPECT_NEAR(hitsOf1000(10, 2, 10), 810, 50);
    EXPECT_NEAR(hitsOf1000(10, 0, 10), 111, 40);
    // From here on the outcome is certain and the counts are exact. At level 0 no shot goes in,
    // yet after nine misses each one does.
    EXPECT_EQ(hitsOf1000(0, 2, 10), 0);
    EXPECT_EQ(hitsOf1000(0, 2, 10, 9), 1000);
    EXPECT_EQ(hitsOf1000(1, 2, 43), 1000);
    EXPECT_EQ(hitsOf1000(50, 1, 43), 0);
    // Late in the match, with the user ahead, the limit lies between levels 10 and 11.
    EXPECT_EQ(hitsOf1000(10, 2, 87), 0);
    EXPECT_EQ(hitsOf1000(11, 2, 87), 1000);
}

TEST_F(Contests, TheOpponentsShotFollowsItsRoomAndRange) {
    KickOff();
    AIData& tuning = *AI().aiData();
    tuning.distanceWithPlayerForThresholdForNormalShoot = 8;
    tuning.distanceWithPlayerThresholdForMoveToInnerGoalAreaForShoot = 4;
    tuning.aiLevel = 0;       // So that it aims wide, and no goal interrupts the next case.
    std::vector<bool> shots;  ///< Whether each was a power shot.
    AI().onShootPerformed.Add(kNoOwner, [&](bool power) { shots.push_back(power); });

    // kWalkIn means that it runs to the inner post before it shoots, kCloser that it first heads
    // for a power-shoot node.
    enum Outcome { kPower, kNormal, kWalkIn, kCloser };
    // Traced with the limits 8 and 4 set above: a room of 10 exceeds 8 and gives a power shot, 6
    // lies between them and gives a walk in, and 4 does not exceed 4 and gives a normal shot. A
    // mode of normal shots turns the first into a normal one, and from 12.5 it has to come closer
    // whatever the room.
    const struct {
        float fromGoal, room;
        LevelMode mode;
        Outcome outcome;
    } cases[] = {
        {7, 10, LevelMode::Normal, kPower},      {7, 6, LevelMode::Normal, kWalkIn},
        {7, 4, LevelMode::Normal, kNormal},      {7, 10, LevelMode::NormalShootOnly, kNormal},
        {12.5f, 10, LevelMode::Normal, kCloser},
    };
    // The direction from the user's goal into the pitch. Were the goal at x = -10, inwards would
    // be 1, and the first case would put the opponent at -3 and the user at 7.
    const float goalX = OwnGoal().x, inwards = glm::sign(RivalGoal().x - goalX);
    for (const auto& [fromGoal, room, mode, outcome] : cases) {
        SCOPED_TRACE(testing::Message() << fromGoal << " from the goal, " << room << " from the user");
        Game().ResetGame(true, true);
        AwaitKickOff();
        // Needed after each reset, or the opponent would wait out its response time.
        AI().BeginImmediate();
        Game().currentLevel->levelMode = mode;
        Put(AI(), goalX + inwards * fromGoal);
        Put(User(), goalX + inwards * (fromGoal + room));
        GiveBallTo(AI());
        shots.clear();
        Rules().director.processAIShoot();
        // Both ways of moving are checked in all cases, so an outcome also rules out the others.
        EXPECT_EQ(AI().IsMovingToInnerPost(), outcome == kWalkIn);
        EXPECT_EQ(AI().getCurrentTargetType() == PointFill::NodeType::POWER_SHOOT_NODES, outcome == kCloser);
        Drive("wait 1");
        if (outcome == kPower || outcome == kNormal) {
            // Comparing whole vectors demands exactly one shot, and of the right kind.
            EXPECT_EQ(shots, std::vector{outcome == kPower});
        } else {
            EXPECT_TRUE(shots.empty());
        }
    }
}

TEST_F(Contests, TheNodeMapKeepsItsAnswersClearOfOthers) {
    KickOff();
    AI_Level_Structure& map = *Game().currentAILevelStructure;
    const Ref<Object> taken = map.PowerShootPoints.front();
    // The user stands on the first power-shoot point, which is thereby taken.
    Put(User(), taken->Position().x, taken->Position().z);
    // Asked many times over, since the answer may differ from one call to the next.
    for (int i = 0; i < 30; ++i) {
        EXPECT_NE(map.getNearestPowerShootPoint(User().Self(), User().Self()), taken);
        const Vec3 dodge =
            map.getBestGeneralNodeBetweenPlayerAndAI(User().Self(), {}, 2)->Position() - User().Position();
        EXPECT_GT(glm::length(dodge), 2);
        // The cosine of the angle to the user's sideways axis: above 0.8 is within about 37
        // degrees of it. The absolute value lets the dodge go to either side.
        EXPECT_GT(std::abs(glm::dot(Normalized(dodge), User().Self()->Right())), 0.8f);
    }
    const auto line = map.getLastLineOfDefense(map.Goal);
    EXPECT_EQ(line.size(), 5u);
    // The defenders' nodes must keep clear of the goal along the pitch, on whichever side it lies.
    for (const auto& node : line) EXPECT_GT(std::abs(node->Position().x - map.Goal->Position().x), 2.5f);
    EXPECT_GT(map.getBestTopNodeTowardsFieldCenterFromLevel2Nodes()->Position().z,
              map.getBestBottomNodeTowardsFieldCenterFromLeve21Nodes()->Position().z);
}

TEST_F(Contests, AHazardRoamsStunsSplitsAndGoesAtAReset) {
    ASSERT_NO_FATAL_FAILURE(AwaitHazard());
    const MiniEventController& hazards = *Game().miniEventController;
    const Vec3 start = hazards.Hazard()->Position();
    Drive("wait 2.2");
    const Vec3 now = hazards.Hazard()->Position();
    // The height is left out, so bobbing up and down on the spot does not count as roaming.
    EXPECT_GT(glm::length(Flat(now - start)), 1);

    // Placed right on the hazard, as it has moved since start was read.
    Put(User(), now.x, now.z);
    Drive("wait 0.1");
    EXPECT_TRUE(User().IsStunned());
    // The whole hazard is gone once it has split, and three pieces stand in its place.
    EXPECT_FALSE(hazards.Hazard());
    EXPECT_EQ(Game().cOTBehaviour->Pieces().size(), 3u);

    Game().ResetGame(true, true);
    Drive("wait 0.1");
    // The reset has to take away the pieces as well as the flag, or the next kick-off would begin
    // with them on the pitch.
    EXPECT_FALSE(Scenes::FindObject("HazardPiece"));
    EXPECT_FALSE(hazards.isDivided);
}

TEST_F(Contests, APiecesDepartureOutlivesWhatIsDoneToTheWholeHazardsTweens) {
    ASSERT_NO_FATAL_FAILURE(AwaitHazard());
    const MiniEventController& hazards = *Game().miniEventController;
    const Vec3 now = hazards.Hazard()->Position();
    Put(User(), now.x, now.z);
    Drive("wait 0.1");
    ASSERT_EQ(Game().cOTBehaviour->Pieces().size(), 3u);

    Tweens::Complete("Divided_Object");  // The pieces' time is up, and they begin to leave.
    for (const char* id : {"ME_Scaling", "ME_Dropping", "ME_Fade"}) Tweens::Kill(id);  // As a new hazard does.
    // If the pieces left by tweens under one of the three killed ids, they would stop half-way and
    // stay on the pitch. Three seconds are enough for them to be gone.
    Drive("wait 3");
    EXPECT_FALSE(Scenes::FindObject("HazardPiece"));
    EXPECT_FALSE(hazards.isDivided);
}

// The same pitch as above, where a hazard comes within 20 s.
TEST_F(Contests, ALevelWithoutHazardsKeepsThePitchClear) {
    StartGame();
    // Switched off before Play, like the other changes to the level.
    TheLevel().shouldUseMiniEventsInLevel = false;
    TheLevel().mainAI.aiData = New<AIData>(*TheLevel().mainAI.aiData);
    TheLevel().mainAI.aiData->BeginResponseTime = 1000;
    Play();
    Put(User(), -6.5f, 6);
    Put(AI(), 14.5f, 6);
    for (int second = 0; second < 30; ++second) {
        Drive("wait 1");
        // isDivided is asked too, because a hazard that came and split between two looks would no
        // longer be there as a whole.
        ASSERT_FALSE(Game().miniEventController->Hazard() || Game().miniEventController->isDivided) << second;
    }
}

// speedUp is the ball's speed after the block divided by its speed before.
struct BlockCase {
    LevelType type;
    float speedUp;
};

class Blocks : public Contests, public testing::WithParamInterface<BlockCase> {};

// On a crowded pitch the ball comes back only as fast as it came.
TEST_P(Blocks, APowerBallThatIsBlockedComesBackTurnedByAtMostSixtyDegrees) {
    KickOff(GetParam().type);
    Drive("pin on");
    // The user is kept out of the way: the ball flies along z = -4, from x = -1 to the opponent at
    // x = 2.
    Put(User(), -8, 4);
    Put(AI(), 2, -4);
    BallControllerV2& ball = *Game().ball;
    const Ref<Object> spot = Object::Create("Spot");
    spot->SetPosition({-1, Game().BallStartTransform->Position().y, -4});
    std::vector<float> turns;
    for (int shot = 0; shot < 4; ++shot) {
        // A shot counts only if the last block is over and nobody holds the ball.
        ASSERT_TRUE(!AI().IsBlocked() && !ball.IsAcquired()) << shot;
        ball.ResetBall(spot);
        ball.Shoot({11, 0, 0}, false, true);
        Vec3 incoming{};
        for (int frame = 0; frame < 60 && !AI().IsBlocked(); ++frame) {
            // Read before the frame is run, so when the loop ends it holds the last velocity
            // before the block and not the one after it.
            incoming = Flat(ball.getBallVelocity());
            driver->RunFrames();
        }
        ASSERT_TRUE(AI().IsBlocked()) << shot;
        const Vec3 outgoing = Flat(ball.getBallVelocity());
        // The margin is a twentieth of the expected ratio: 2 may be off by 0.1, 1 by 0.05.
        EXPECT_NEAR(glm::length(outgoing) / glm::length(incoming), GetParam().speedUp, 0.05f * GetParam().speedUp)
            << shot;
        // Measured from the way the ball came, so straight back is 0. The half degree above 60 is
        // for rounding.
        turns.push_back(Angle(outgoing, -incoming));
        EXPECT_LE(turns.back(), 60.5f) << shot;
        // The ball is taken back before the wait, so that it does not roll about while the
        // opponent recovers from the block.
        ball.ResetBall(spot);
        Drive("wait 2.3");
    }
    // A turn that was the same for each of the four shots would give a spread of 0.
    EXPECT_GT(std::ranges::max(turns) - std::ranges::min(turns), 5) << "the turn is drawn afresh for each block";
}

// The last argument names each run after its level type, so a failure tells which of the two it
// was.
INSTANTIATE_TEST_SUITE_P(Levels, Blocks,
                         testing::Values(BlockCase{LevelType::ONE_VS_ONE, 2}, BlockCase{LevelType::THREE_VS_THREE, 1}),
                         [](const auto& each) { return std::string(EnumName(each.param.type)); });

}  // namespace
}  // namespace strivix

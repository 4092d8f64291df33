/*
 * Runs the ball through a live match and checks where it ends up, how it moves and who holds it.
 * The fixture starts a shoot-only level, and a test then either calls the ball's methods directly
 * or holds keys through the driver's commands. RunUntil lets frames pass until its condition holds
 * or its seconds run out, and tells by its result which of the two it was.
 */
#include "engine/physics/collider.h"
#include "engine/scene/content.h"
#include "match/contests/match_play.h"
#include "match/match_test.h"
#include "match/pitch/wall_boundary.h"

namespace strivix {
namespace {

class BallTest : public MatchTest {
protected:
    /// The user alone with the ball.
    void SetUp() override {
        // The level is changed between StartGame and Play, so that the match begins with these
        // values.
        StartGame();
        TheLevel().levelMode = LevelMode::ShootOnly;
        TheLevel().playerStartGoalCountForAttack = 9;
        Play();
    }

    static BallControllerV2& Ball() { return *Game().ball; }
};

TEST_F(BallTest, SettledOnAFootItNeitherFallsNorFlies) {
    Ball().Dribble(false, Game().player->FootPos());
    Ball().Shoot({8, 0, 0}, true, true);
    Drive("wait 2");
    EXPECT_NEAR(Ball().Position().y, Ball().ballData->ballResetYPosition, 0.01f);
    EXPECT_LT(glm::distance(Ball().Position(), Game().player->Position()), 1);
}

TEST_F(BallTest, CarriedIntoTheBoardsItStaysOnThePitch) {
    Drive("key Right down");
    ASSERT_TRUE(driver->RunUntil([] { return Ball().IsAcquired(); }, 3));
    Drive("key Right up\nkey Up down");
    // False means that the ball did not pass 6.45 in 4 s. The check after it proves that it came
    // as far as the boards at all; without that, a ball that never got there would pass too.
    EXPECT_FALSE(driver->RunUntil([] { return Ball().Position().z > 6.45f; }, 4));
    EXPECT_GT(Ball().Position().z, 6.3f);
    EXPECT_TRUE(Ball().IsAcquired());
}

TEST_F(BallTest, CarriedIntoAWallPutUpInPlayItStopsThereUntilTheWallGoes) {
    Drive("key Right down");
    ASSERT_TRUE(driver->RunUntil([] { return Ball().IsAcquired(); }, 3));
    // The wall's near side. With the ball at x = 0, face is 3, the wall's centre 3.5 and its box,
    // 1 wide, reaches from 3 to 4.
    const float face = Ball().Position().x + 3;
    Content::AddFile("templates/test_wall.json", R"({"WallBoundary": {"isNormalWall": true}})");
    const Ref<Object> wall = Instantiate("test_wall", {face + 0.5f, 1, Ball().Position().z}, kNoRotation);
    Drive("wait 0.1");
    wall->Add<BoxCollider>()->SetSize({1, 2, 6});  // After the carried ball has asked the wall for its colliders.
    const float radius = Ball().Self()->Get<SphereCollider>()->Radius();
    // The ball's centre can come no nearer than its radius to the face; 0.02 is left for the
    // solver. The lower bound that follows shows that it was the wall that stopped it.
    EXPECT_FALSE(driver->RunUntil([&] { return Ball().Position().x > face - radius + 0.02f; }, 3));
    EXPECT_GT(Ball().Position().x, face - radius - 0.2f);
    EXPECT_TRUE(Ball().IsAcquired());
    // The Right key is still down, so the carrier walks on once the wall is off.
    wall->SetActive(false);
    EXPECT_TRUE(driver->RunUntil([&] { return Ball().Position().x > face + 0.5f; }, 3));
}

TEST_F(BallTest, OneHitOnABoardIsReportedByWhatMeetsItsTriggerAndByTheStrokeOnItsBox) {
    // The ball's solid and its reach enter the board's trigger and its solid strikes the box: three reports of the
    // one hit, and two of leaving it. The reach entering the box beside the trigger of the same size adds none.
    int hits = 0, exits = 0;
    const Ref<Object> listener = Object::Create("Listener");
    // The reports of all walls go into the same two counters, so a hit on a second board would
    // upset the totals.
    for (const Ref<WallBoundary>& wall : Game().walls) {
        wall->onWallCollidedWithBall.Add(listener, [&](bool) { ++hits; });
        wall->onWallCollisionExit.Add(listener, [&](bool) { ++exits; });
    }
    Ball().Shoot({0, 1, 12}, true, true);
    // The shot goes towards positive z, so a negative speed along z is the rebound.
    EXPECT_TRUE(driver->RunUntil([] { return Ball().getBallVelocity().z < -1; }, 2));
    Drive("wait 0.3");
    listener->Destroy();
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(exits, 2);
}

TEST_F(BallTest, ItSwingsOnlyWhileCarriedOnTheMove) {
    const Ref<Object> foot = Game().player->FootPos();
    Ball().Dribble(true, foot);
    EXPECT_TRUE(Ball().dribbleEnabled);
    Ball().Dribble(false, foot);
    EXPECT_FALSE(Ball().dribbleEnabled);
    Ball().Dribble(true, foot);
    // The event alone, with no call on the ball, has to end both the swing and the hold.
    GamePlayEvents::onBallRelease.Raise(false);
    EXPECT_FALSE(Ball().dribbleEnabled);
    EXPECT_FALSE(Ball().IsAcquired());
}

TEST_F(BallTest, APowerShotReboundsAndKeepsItsPowerUntilItLiesStill) {
    Ball().Shoot({0, 3, 15}, false, true);
    // Stops at the first frame of the rebound, where the power must still be there. It may end
    // only later, and by then the ball must have no speed left.
    EXPECT_TRUE(driver->RunUntil([] { return Ball().getBallVelocity().z < -3; }, 2));
    EXPECT_TRUE(Ball().IsBallShotWithPower());
    EXPECT_TRUE(driver->RunUntil([] { return !Ball().IsBallShotWithPower(); }, 15));
    EXPECT_EQ(Ball().getBallSpeed(), 0);
    EXPECT_LT(std::abs(Ball().Position().z), 6.45f);
}

TEST_F(BallTest, ACarrierThatCannotBeIgnoredIsReportedAndThePlayGoesOn) {
    const Ref<Object> orphan = Object::Create("footPos"), bare = Object::Create("footPos");
    bare->SetParent(Object::Create("Carrier"));
    // Each root fails one step later than the one before: there is none, it has no parent, or its
    // parent has no collider. The report carries the root's name, or "No root" for null.
    const struct {
        const char* name;
        Ref<Object> root;
        const char* reported;
    } cases[] = {{"no root", nullptr, "No root"}, {"no parent", orphan, "footPos"}, {"no collider", bare, "footPos"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Counted afresh in each round, since the reports of earlier cases stay in the list.
        const size_t before = Outside().reports.crashes.Read().size();
        Ball().SetDribbleRoot(test.root);
        Ball().IgnoreCollision(true);
        const auto reports = Outside().reports.crashes.Read();
        ASSERT_EQ(reports.size(), before + 1);
        EXPECT_EQ(reports.back()["keys"]["DribbleRoot"].AsString(), test.reported);
    }
    // The faulty root is taken off before the play runs on.
    Ball().SetDribbleRoot(nullptr);
    Drive("wait 0.5");
    EXPECT_TRUE(Game().Play().IsRunning());
}

}  // namespace
}  // namespace strivix

/*
 * Puts a keyboard-driven character, a touch raycaster, a nearest-point marker and a hazard mover
 * into a simulated world, and checks what they do to positions, animator parameters and the log.
 * The two fixtures build their scenes from JSON in their constructors; a test then feeds input or
 * moves an object, steps frames and reads the components back. Input and moved objects show their
 * effect once frames have run, so stepping comes before checking. Tolerances absorb the easing and
 * the frame-sized steps.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "legacy/players/ball_controller.h"
#include "legacy/players/input_controller.h"
#include "legacy/players/movement.h"
#include "match/hazards/mini_event.h"
#include "support/world_test.h"

namespace strivix {
namespace {

// The expected numbers fit (angle + 180) % 360 - 180 with a remainder that keeps the sign of the
// dividend: 190 gives 10 - 180 = -170, and 540 gives 0 - 180 = -180. Below -180 the shifted value
// is negative, so -190 gives -10 - 180 = -190 and is not wrapped round to 170.
TEST(InputControllerTest, SignedAnglesKeepTheSignOfTheShiftedRemainder) {
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, 90, 179}, {0, 90, 179}},
        {{190, 350, 540}, {-170, -10, -180}},
        {{-190, -200, -540}, {-190, -200, -540 + 360}},
    };
    for (const auto& [angles, expected] : cases) {
        const Vec3 result = InputController::GetSignedEulerAngles(angles);
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(result[axis], expected[axis], 1e-3f) << axis;
    }
}

/// The keyboard character at the origin on a floor, with the first ball 3 away along x.
class PrototypeInputTest : public WorldTest {
protected:
    PrototypeInputTest() {
        world.host.screenSize = {1280, 720};
        world.host.developer = true;
        // The box is 1 high and centred at y = -0.5, so its top face is at y = 0 and its sides are
        // at x and z = ±20. The touch and marker tests rely on those numbers.
        Spawn(R"({"name": "Floor", "position": [0, -0.5, 0], "BoxCollider": {"size": [40, 1, 40]}})");
        ball = Spawn(R"({"name": "Ball", "tag": "Ball", "position": [3, 0.2, 0], "BallController": {}})");
        character = Spawn(R"({"name": "Keys", "Animator": {"graph": "characters/earlier_user"},
                              "InputController": {"smoothness": 4}})")
                        ->Get<InputController>();
        RunFrames();
    }

    // Steps the world after feeding the change, so the components have already reacted when this
    // returns; the first step of easing is part of the call.
    void Key(std::string key, bool down) {
        Input::Get().FeedKey(std::move(key), down);
        RunFrames();
    }
    Ref<Animator> Anim() const { return character->Self()->Get<Animator>(); }

    Ref<Object> ball;
    Ref<InputController> character;
};

TEST_F(PrototypeInputTest, TheAxesEaseTowardTheKeysAndTurnTheCharacter) {
    Key("Right", true);
    // From 0 toward 1 at smoothness 4, the first step covers 4 times the frame time.
    const float t = static_cast<float>(kFrameSeconds) * 4;
    EXPECT_NEAR(character->Axes().x, t, 1e-4f);
    RunFor(3);
    EXPECT_NEAR(character->Axes().x, 1, 1e-3f);
    EXPECT_NEAR(character->Axes().y, 0, 1e-4f);
    EXPECT_NEAR(Anim()->GetFloat("Horizontal"), 2.5f, 1e-2f) << "scaled by the calibration";
    EXPECT_NEAR(character->Yaw(), 180, 0.5f);
    EXPECT_NEAR(character->Self()->Forward().z, -1, 0.01f);
    // The ball lies 3 away, too far to be captured, so the keys alone drive the axes here.
    EXPECT_FALSE(character->IsBallCaptured());
    Key("Right", false);
    RunFor(3);
    EXPECT_NEAR(character->Axes().x, 0, 1e-3f);
}

TEST_F(PrototypeInputTest, ACapturedBallPullsTheAxesUntilItIsClose) {
    // From the character's starting place d is (0.8, 0, 0), so (-d.z, d.x) points along +y. The
    // axis settles at 1 and not at 0.8: the direction counts, not the distance.
    ball->SetPosition({0.8f, 0, 0});
    Key("Up", true);
    RunFor(3);
    EXPECT_TRUE(character->IsBallCaptured());
    EXPECT_NEAR(character->Axes().x, 0, 1e-3f) << "toward the ball, not the key: -d.z";
    EXPECT_NEAR(character->Axes().y, 1, 1e-3f) << "d.x";
    ball->SetPosition({0.3f, 0, 0});
    RunFor(3);
    EXPECT_NEAR(glm::length(character->Axes()), 0, 1e-3f) << "within 0.4 the keys do nothing";
}

TEST_F(PrototypeInputTest, TheStrikeKeyPlaysTheStrikeForTheCurrentClip) {
    // Read before the key goes down, because the strike is timed by the clip playing at that
    // moment and the strike itself may change the animator's state.
    const float clip = Anim()->StateLength();
    ASSERT_GT(clip, 0);
    Key("S", true);
    EXPECT_TRUE(character->IsStriking());
    EXPECT_TRUE(Anim()->GetBool("Strike"));
    Key("S", false);
    // The checks bracket the end, about 0.1 s before and after the clip's length. The key is
    // already up, so the strike runs on time and not on the key being held.
    RunFor(clip - 0.1);
    EXPECT_TRUE(character->IsStriking());
    RunFor(0.2);
    EXPECT_FALSE(character->IsStriking());
    EXPECT_FALSE(Anim()->GetBool("Strike"));
}

TEST_F(PrototypeInputTest, ATouchOnTheGroundReportsWhereItHitAndOneOnNothingReportsNothing) {
    // Ten up and pitched by 90 degrees, the camera looks straight down, so the centre of the 1280
    // x 720 screen, (640, 360), falls on the origin at the floor's top face.
    Spawn(R"({"name": "MainCamera", "tag": "MainCamera", "position": [0, 10, 0], "rotation": [90, 0, 0],
              "Camera": {"fieldOfView": 60}})");
    const Ref<RaycastManager> touches =
        Spawn(R"({"name": "Touches", "RaycastManager": {"layer": ["Default"]}})")->Get<RaycastManager>();
    std::vector<Vec3> hits;
    touches->onGroundHit.Add(touches, [&](Vec3 point) { hits.push_back(point); });
    RunFrames();
    Input::Get().FeedTouch(0, TouchPhase::Began, {640, 360});
    RunFrames();
    // Ends touch 0 before it begins again below; the single hit also shows that lifting the finger
    // reports nothing.
    Input::Get().FeedTouch(0, TouchPhase::Ended, {640, 360});
    RunFrames();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].x, 0, 0.05f);
    EXPECT_NEAR(hits[0].y, 0, 0.05f);
    EXPECT_NEAR(hits[0].z, 0, 0.05f);

    touches->layer = LayerMask::Only({Layer("UI")});
    Input::Get().FeedTouch(0, TouchPhase::Began, {640, 360});
    RunFrames();
    EXPECT_EQ(hits.size(), 1u) << "the floor is not in the mask";
}

TEST_F(PrototypeInputTest, TheMarkerGoesToTheNearestPointOfTheBoundsAtTheStartAndOnT) {
    const Ref<Object> marker = Object::Create("Marker");
    const Ref<Object> tester = Spawn(R"({"name": "Tester", "position": [0, 3, 30]})");
    // Both fields are set inside Add, so they are in place by the first frame, when the marker
    // first moves.
    tester->Add<TestColliderNearPoint>([&](TestColliderNearPoint& near) {
        near.colliderToTest = Scenes::FindObject("Floor")->Get<Collider>();
        near.testObject = marker;
    });
    RunFrames();
    // Clamping (0, 3, 30) to the floor's bounds, x and z within ±20 and y from -1 to 0, gives (0,
    // 0, 20).
    EXPECT_LT(glm::distance(marker->Position(), Vec3(0, 0, 20)), 1e-4f);
    tester->SetPosition({25, -0.2f, 0});
    RunFrames();
    EXPECT_LT(glm::distance(marker->Position(), Vec3(0, 0, 20)), 1e-4f) << "only on the key";
    Key("T", true);
    EXPECT_LT(glm::distance(marker->Position(), Vec3(20, -0.2f, 0)), 1e-4f);
    tester->SetPosition({1, -0.3f, 2});
    // T is still down from the step before, so it has to come up for the next Key to be a new
    // press.
    Key("T", false);
    Key("T", true);
    EXPECT_LT(glm::distance(marker->Position(), Vec3(1, -0.3f, 2)), 1e-4f) << "inside, its own position";
}

/// The prototype hazard between two anchors, with Start high above End.
class MovementTest : public WorldTest {
protected:
    // Both anchors are 5 from End, and 10 from each other.
    MovementTest() {
        Content::AddFile("templates/test_hazard.json", R"({"name": "Hazard"})");
        Spawn(R"({"children": [{"name": "AnchorA", "tag": "Anchor", "position": [-5, 0, 0]},
                               {"name": "AnchorB", "tag": "Anchor", "position": [5, 0, 0]},
                               {"name": "Start", "tag": "Start", "position": [0, 8, 0]},
                               {"name": "End", "tag": "End", "position": [0, 0, 0]}]})");
    }

    // Segments take 0.5 s, and scaling and fading 0.3 s; the tests' waits are chosen around these
    // times. Step frames before asking the mover for its hazard.
    Ref<Movement> Make(MiniEvent::SpawnType type, float duration) {
        auto config = std::make_shared<MiniEvent>();
        config->prefab = Template("test_hazard");
        config->spawnType = type;
        config->speed = 0.5f;
        config->duration = duration;
        config->scaleDuration = 0.3f;
        config->fadeTime = 0.3f;
        const Ref<Object> holder = Object::Create("Mover");
        return holder->Add<Movement>([&](Movement& movement) { movement.config = Shared<MiniEvent>(config); });
    }

    // Leaves the buffer empty, so the next call returns just what was logged in between.
    std::vector<std::string> TakeLog() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
    // Declared after lines, so it is destroyed first and cannot write to a vector that is gone.
    ScopedLogSink sink{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(MovementTest, AFallingHazardShuttlesBetweenTheAnchorsUntilItsTimeIsUpAndGoesBackToStart) {
    const Ref<Movement> mover = Make(MiniEvent::SpawnType::Falling, 3);
    RunFrames();
    const Ref<Object> hazard = mover->Hazard();
    ASSERT_TRUE(hazard);
    RunFor(0.55);
    EXPECT_LT(glm::distance(hazard->Position(), Vec3(0, 0, 0)), 0.3f) << "dropped from Start to End";
    // The drop took 0.5 of the 0.55 s, so the samples fall shortly after an arrival. From End both
    // anchors are equally far, so the first sample may have either sign; the second must have the
    // opposite one.
    std::vector<float> ends;
    for (int segment = 0; segment < 3; ++segment) {
        RunFor(0.5);
        ends.push_back(hazard->Position().x);
    }
    EXPECT_NEAR(std::abs(ends[0]), 5, 0.3f);
    EXPECT_NEAR(ends[1], -ends[0], 0.6f) << "from one anchor the farthest is the other";
    TakeLog();
    ASSERT_TRUE(RunUntil([&] { return !mover->IsTimerRunning(); }, 3));
    EXPECT_EQ(mover->Remaining(), 0);
    float highest = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The Ref turns false once the hazard is destroyed, so its position is read just while
            // it exists.
            if (hazard) highest = std::max(highest, hazard->Position().y);
            return !hazard;
        },
        2))
        << "it leaves and is destroyed";
    EXPECT_GT(highest, 6) << "back up toward Start";
    const auto log = TakeLog();
    EXPECT_NE(std::ranges::find(log, "Time has run out!"), log.end());
    EXPECT_NE(std::ranges::find(log, "elsecondition"), log.end());
}

TEST_F(MovementTest, EachSegmentSearchesTheAnchorsTwice) {
    const Ref<Movement> mover = Make(MiniEvent::SpawnType::ScaleUp, 100);
    // Growth is over after 0.3 s. Dropping the log here leaves a window of one 0.5 s segment, and
    // the duration of 100 keeps the timer from ending inside it.
    RunFor(0.35);
    TakeLog();
    RunFor(0.5);
    const auto log = TakeLog();
    const auto runs = std::ranges::count_if(log, [](const std::string& line) { return line.starts_with("Run "); });
    EXPECT_EQ(runs, 4) << "two anchors, searched for the move and again for its name";
    EXPECT_NE(std::ranges::find(log, "StartTweening"), log.end());
    EXPECT_EQ(mover->Hazard()->LocalScale(), Vec3(1));
}

TEST_F(MovementTest, AFadingHazardLeavesByTheEndWhileItFades) {
    const Ref<Movement> mover = Make(MiniEvent::SpawnType::Fading, 0.4f);
    const Ref<Object> start = Scenes::FindTagged("Start");
    // Moves Start off the anchors' line, which lies at z = 0.
    start->SetPosition({0, 0, 9});
    RunFrames();
    const Ref<Object> hazard = mover->Hazard();
    ASSERT_TRUE(RunUntil([&] { return !mover->IsTimerRunning(); }, 2));
    ASSERT_TRUE(RunUntil([&] { return !hazard; }, 3));
}

}  // namespace
}  // namespace strivix

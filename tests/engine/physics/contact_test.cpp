/*
 * Drives balls, runners and boxes into each other and checks where they end up, what contacts are
 * reported and what queries find. The fixture supplies the arena, floor and bodies; each test sets
 * a state, advances the simulation by steps or seconds, and reads the bodies back. Tests against
 * tunnelling check the position after every step, since a ball that left and came back would look
 * fine at the end.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "physics_test.h"

namespace engine {
namespace {

using ContactTest = PhysicsTest;

// Each component lies between -1 and 1 on its own, so the points fill a cube, and scaling by half
// extents fills a box.
Vec3 RandomVector() {
    return {Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f)};
}

TEST_F(ContactTest, NoShotLeavesTheArena) {
    AddArena();
    const Ref<RigidBody> ball = AddBall({});
    for (int shot = 0; shot < 10'000; ++shot) {
        // The half extents shrink by the ball's radius on every axis, so each shot starts with the
        // whole ball inside the arena.
        ball->Self()->SetPosition(Vec3(0, 2.5f, 0) + RandomVector() * (Vec3(12, 2.5f, 7) - kBallRadius));
        // Every second shot has the top speed of 30, the others anything from 1 to 30.
        ball->SetVelocity(Normalized(RandomVector()) * (shot % 2 == 0 ? 30 : Random().Range(1.0f, 30.0f)));
        for (int step = 0; step < 40; ++step) {
            RunSteps();
            ASSERT_TRUE(InArena(ball->Position())) << "shot " << shot;
        }
    }
}

TEST_F(ContactTest, ABallThatComesToFeelTheFloorLiesOnIt) {
    AddFloor();
    const Ref<RigidBody> ball = AddBall({0, kBallRadius, 0});
    const struct {
        const char* change;
        std::function<void(bool)> feels;
    } cases[] = {
        {"a held ball is let go", [&](bool feels) { ball->SetKinematic(!feels); }},
        {"a ghost becomes solid", [&](bool feels) { ball->Self()->Get<Collider>()->SetTrigger(!feels); }},
    };
    for (const auto& each : cases) {
        ball->Self()->SetPosition({0, kBallRadius, 0});
        // The ball already touches the floor when it starts to feel it, so no approach announces
        // the contact. The three steps before let the simulation settle on the state without one.
        each.feels(false);
        RunSteps(3);
        each.feels(true);
        RunFor(0.5);
        EXPECT_NEAR(ball->Position().y, kBallRadius, 0.02f) << each.change;
    }
}

TEST_F(ContactTest, ABallSqueezedIntoACornerStaysInside) {
    AddArena();
    const Ref<RigidBody> ball = AddBall({});
    const Ref<RigidBody> runner = AddRunner({});
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // The centre starts about 0.4 from both walls, and the runner is aimed at it again in
        // every step, so the push into the corner never lets up.
        ball->Self()->SetPosition(Vec3(11.6f, kBallRadius, 6.6f) + Flat(RandomVector()) * 0.2f);
        runner->Self()->SetPosition(Vec3(10, 0, 5.5f) + Flat(RandomVector()));
        for (int step = 0; step < 40; ++step) {
            runner->SetVelocity(Normalized(Flat(ball->Position() - runner->Position())) * 14.0f);
            RunSteps();
            ASSERT_TRUE(InArena(ball->Position())) << "attempt " << attempt;
        }
    }
}

TEST_F(ContactTest, ALoftedBallComesToRestAtExactlyZero) {
    AddArena();
    const Ref<RigidBody> ball = AddBall({0, 1, 0});
    ball->AddImpulse({9, 5, 4});
    // The comparison is exact: a ball that only crept ever slower would not pass within the 30
    // seconds.
    ASSERT_TRUE(RunUntil([&] { return ball->Velocity() == Vec3{}; }, 30));
    RunFor(1);
    const Vec3 spot = ball->Position();
    RunFor(2);
    EXPECT_EQ(ball->Velocity(), Vec3{});
    EXPECT_LT(glm::distance(ball->Position(), spot), 1e-4f);
    EXPECT_NEAR(spot.y, kBallRadius, 0.002f);
}

TEST_F(ContactTest, BouncesByTheCombinedSurfacesAndReportsTheHit) {
    const Ref<Object> wall = AddBox({2, 0, 0}, {1, 50, 50});
    wall->Get<Collider>()->SetSurface({.bounce = 0.5f});
    const Ref<RigidBody> ball = AddBall({});
    // Without gravity and drag the ball meets the wall at exactly 20, so the speed after it shows
    // the bounce alone.
    ball->SetUsesGravity(false);
    ball->SetDrag(0);
    std::vector<Contact> hits;
    const Ref<Script> script = wall->Add<Script>();
    script->contactEnter = [&](const Contact& contact) { hits.push_back(contact); };

    // The wall has 0.5 and the ball 0.8: the average is 0.65, the smaller 0.5, the product 0.4 and
    // the larger 0.8. The ball's mode decides, though the wall keeps its default one. An average,
    // for instance, sends the ball back at -13.
    const std::pair<Combine, float> cases[] = {
        {Combine::Average, 0.65f}, {Combine::Minimum, 0.5f}, {Combine::Multiply, 0.4f}, {Combine::Maximum, 0.8f}};
    for (const auto& [combine, bounce] : cases) {
        ball->Self()->Get<Collider>()->SetSurface({.bounce = 0.8f, .bounceCombine = combine});
        ball->Self()->SetPosition({});
        ball->SetVelocity({20, 0, 0});
        RunSteps(10);
        EXPECT_NEAR(ball->Velocity().x, -20 * bounce, 0.01f);
    }
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(script->contactExits, 4);
    EXPECT_EQ(hits[0].otherObject, ball->Self());
    EXPECT_EQ(hits[0].normal, kRight);
    EXPECT_EQ(hits[0].relativeVelocity, Vec3(20, 0, 0));
}

TEST_F(ContactTest, ARunnerLeansOnAWallInEveryStepAndSlidesAlongIt) {
    AddFloor();
    const Ref<Script> wall = AddBox({1, 1, 0}, {1, 2, 50})->Add<Script>();
    const Ref<RigidBody> runner = AddRunner({0.2f, 0, 0});
    for (int step = 0; step < 50; ++step) {
        runner->SetVelocity({3, runner->Velocity().y, 4});
        RunSteps();
    }
    // The first of the 50 steps reports the contact's start, which leaves 49 as stays. The wall
    // takes the speed of 3 along x, and 4 along z for one second gives the 4 units below.
    EXPECT_EQ(wall->contactStays, 49);
    EXPECT_LT(glm::distance(runner->Position(), Vec3(0.2f, 0, 4)), 0.002f);
}

TEST_F(ContactTest, ABallRollsOverTheSeamsOfAFloor) {
    // The tiles' tops form one plane at y = 0. At 15 units a second, 80 steps cover at most 24 of
    // the 30 tiles, so the ball never runs off the end.
    for (int tile = 0; tile < 30; ++tile) AddBox({tile, -0.5f, 0}, Vec3(1));
    const Ref<RigidBody> ball = AddBall({0, kBallRadius, 0});
    ball->SetVelocity({15, 0, 0});
    for (int step = 0; step < 80; ++step) {
        RunSteps();
        ASSERT_NEAR(ball->Position().y, kBallRadius, 0.002f);
    }
}

TEST_F(ContactTest, ABoxSettlesOnTheFloor) {
    AddFloor();
    const Ref<Object> crate = AddBox({0, 2, 0}, Vec3(1));
    crate->SetRotation(FromEuler({20, 10, 0}));
    const Ref<RigidBody> body = crate->Add<RigidBody>();
    RunFor(5);
    EXPECT_NEAR(body->Position().y, 0.5f, 0.02f);
    EXPECT_EQ(body->Velocity(), Vec3{});
}

TEST_F(ContactTest, RefusesWhatIsNotFinite) {
    AddFloor();
    const Ref<RigidBody> ball = AddBall({0, 1, 0});
    int lines = 0;
    const ScopedLogSink sink([&](LogLevel, std::string_view) { ++lines; });
    for (const float bad : {NAN, INFINITY}) {
        ball->SetVelocity(Vec3(bad));
        ball->SetAngularVelocity(Vec3(bad));
        ball->AddImpulse(Vec3(bad));
        ball->AddForce(Vec3(bad));
        ball->MovePosition(Vec3(bad));
        ball->MoveRotation(Quat(bad, 0, 0, 0));
        ball->SetMass(bad);
        ball->Self()->SetPosition(Vec3(bad));
        ball->Self()->Get<SphereCollider>()->SetRadius(bad);
    }
    RunFor(5);
    // Nine calls are refused for each of the two bad values, with one log line each. The ball must
    // then fall and settle as if none had been made.
    EXPECT_EQ(lines, 18);
    EXPECT_LT(glm::distance(ball->Position(), Vec3(0, kBallRadius, 0)), 0.002f);
}

TEST_F(ContactTest, RaysAndNearestPointsMeetEachShape) {
    const Ref<Object> box = AddBox({10, 0.8f, 0}, Vec3(2));
    box->SetRotation(FromEuler({0, 45, 0}));
    box->SetLayer(Layer("Wall"));
    AddRunner({5, 0, 0});
    AddTrigger({}, {2, 0.8f, 0}, 1);
    const Ray ray{{0, 0.8f, 0}, kRight};

    // The hits come nearest first: the trigger's sphere at 2 - 1 = 1, the runner at 5 - 0.3 = 4.7,
    // and the box, turned by 45 degrees, with its corner at 10 minus the root of 2.
    const std::vector<RayHit> hits = Physics::RaycastAll(ray, 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 1, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 4.7f, 1e-4f);
    EXPECT_NEAR(hits[2].distance, 10 - std::sqrt(2.0f), 1e-4f);
    EXPECT_EQ(Physics::Raycast(ray, 100, {.triggers = false})->collider, hits[1].collider);
    EXPECT_EQ(Physics::Raycast(ray, 100, {LayerMask::Only({Layer("Wall")})})->collider, hits[2].collider);
    // This ray starts inside the trigger's sphere, which therefore does not count as a hit.
    EXPECT_EQ(Physics::Raycast({{2, 0.8f, 0}, kRight}, 100)->collider, hits[1].collider);
    EXPECT_FALSE(Physics::Raycast(ray, 0.9f));
    EXPECT_NEAR(Physics::Raycast({{5, 3, 0}, -kUp}, 100)->point.y, 1.6f, 1e-4f);
    EXPECT_NEAR(hits[1].collider->ClosestPoint({5, 1, 9}).z, 0.3f, 1e-4f);
    EXPECT_NEAR(hits[2].collider->WorldBounds().Size().z, std::sqrt(8.0f), 1e-4f);
    // The sphere covers x from 3.2 to 4.8, so it misses the trigger, which ends at 3, and overlaps
    // just the runner, which begins at 4.7.
    EXPECT_EQ(Physics::OverlapSphere({4, 0.8f, 0}, 0.8f).size(), 1u);
}

TEST_F(ContactTest, AShortRayReachesTheNearEndOfALongBoxAndPutsTiesInTheOrderTheyWereMade) {
    // The beam's near end is at z = 9.8 - 10 = -0.2, so it still crosses the ray's line at z = 0.
    const Ref<Object> beam = AddBox({1.5f, 0, 9.8f}, {1, 1, 20});  // Its centre lies far beyond the ray's reach.
    const Ref<Object> first = AddBox({3.5f, 0, 0.3f}, {1, 1, 1});
    const Ref<Object> second = AddBox({3.5f, 0, -0.3f}, {1, 1, 1});
    const Ray ray{{}, kRight};

    const std::vector<RayHit> hits = Physics::RaycastAll(ray, 3.5f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->Self(), beam);
    EXPECT_EQ(hits[1].collider->Self(), first);
    EXPECT_EQ(hits[2].collider->Self(), second);

    // The list names the second box first, yet at equal distance the one made first must lead. An
    // inactive collider is passed over even when it is listed.
    const std::vector<Ref<Collider>> among{second->Get<Collider>(), first->Get<Collider>()};
    std::vector<RayHit> found = Physics::RaycastAll(among, ray, 3.5f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].collider->Self(), first);
    first->SetActive(false);
    found = Physics::RaycastAll(among, ray, 3.5f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].collider->Self(), second);
}

}  // namespace
}  // namespace engine

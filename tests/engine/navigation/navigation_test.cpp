/*
 * Checks path finding, steering, obstacles, links, areas and rays on a walkable surface of 24 by
 * 14 centred on the origin. The fixture spawns a pitch with or without a block and an agent that
 * only plans, whose body Steer pushes along. Most routes run from x = -8 to x = 8, so anything at
 * the origin lies across the straight way of 16 units. Tests then compare path status, corner
 * count or nearest approach to tell a detour from a straight line.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_link.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/rigid_body.h"
#include "support/world_test.h"

namespace engine {
namespace {

class NavigationTest : public WorldTest {
protected:
    /// 24 by 14, with a block in the middle.
    void AddPitch(std::string_view blockSize = "[2, 3, 6]") {
        Spawn(fmt::format(R"({{"NavSurface": {{"size": [24, 14]}}, "children": [
            {{"BoxCollider": {{"size": [60, 1, 60], "center": [0, -0.5, 0]}}}},
            {{"BoxCollider": {{"size": {}, "center": [0, 1.5, 0]}}}}]}})",
                          blockSize));
    }

    // Without colliders the whole surface is walkable, and a straight path has just two corners
    // until an obstacle or a costly area bends it.
    void AddOpenPitch() { Spawn(R"({"NavSurface": {"size": [24, 14]}})"); }

    // The agent neither moves nor turns its object, so any motion comes from the body's velocity.
    // Zero friction combined by Minimum stays zero against every surface, so brushing the scenery
    // does not brake the capsule.
    Ref<NavAgent> AddPlanner() {
        return Spawn(R"({"position": [-8, 0, 0.2], "NavAgent": {"movesObject": false, "turnsObject": false},
            "RigidBody": {"freezeRotation": "xyz", "gravity": false},
            "CapsuleCollider": {"radius": 0.3, "center": [0, 1, 0],
                                "surface": {"friction": 0, "frictionCombine": "Minimum"}}})")
            ->Get<NavAgent>();
    }

    /// Steers the body as the game does, and returns how near it came to the origin, or nothing if it did not arrive.
    std::optional<float> Steer(Ref<NavAgent> agent, Vec3 destination) {
        const Ref<Object> object = agent->Self();
        float nearest = INFINITY;
        const bool arrived = RunUntil(
            [&] {
                // The steering point is read anew on each call, so a path that changes on the way
                // is followed at once. At speed 5 the limit of 4.5 seconds allows about 22 units
                // of travel.
                object->Get<RigidBody>()->SetVelocity(Normalized(agent->SteeringPoint() - object->Position()) * 5.0f);
                nearest = std::min(nearest, glm::length(object->Position()));
                return glm::distance(object->Position(), destination) < 0.3f;
            },
            4.5);
        return arrived ? std::optional(nearest) : std::nullopt;
    }

    static constexpr Vec3 kFarSide{8, 0, 0};
};

TEST_F(NavigationTest, ASteeredCapsuleGoesRoundTheScenery) {
    AddPitch();
    const Ref<NavAgent> agent = AddPlanner();
    ASSERT_TRUE(agent->SetDestination(kFarSide));
    EXPECT_TRUE(agent->IsPathPending());
    RunFrames(10);
    EXPECT_FALSE(agent->IsPathPending());
    EXPECT_EQ(agent->GetPathStatus(), PathStatus::Complete);
    // Planning alone must leave the object exactly where it was spawned.
    EXPECT_EQ(agent->Self()->Position(), Vec3(-8, 0, 0.2f));
    EXPECT_NEAR(agent->RemainingDistance(), 17.5f, 0.4f);
    // The block reaches 3 units from the origin along z, so a body that came nearer than 3 would
    // have cut through its middle.
    EXPECT_GT(Steer(agent, kFarSide), 3);
}

TEST_F(NavigationTest, AnObstacleCountsWhereItIsAndWhileItIsOn) {
    AddOpenPitch();
    const Ref<NavObstacle> obstacle = Spawn(R"({"position": [0, 0, 5], "NavObstacle": {}})")->Get<NavObstacle>();
    obstacle->SetSize({3, 1, 3});
    const Ref<NavAgent> agent = AddPlanner();
    agent->SetDestination(kFarSide);
    RunFrames();
    // The path was planned while the obstacle stood aside at z = 5. Steer can keep its distance
    // only if the agent plans again after this move.
    obstacle->Self()->SetPosition({});
    obstacle->Self()->SetRotation(FromEuler({0, 30, 0}));
    EXPECT_GT(Steer(agent, kFarSide), 1.7f);

    const NavPath into = agent->CalculatePath({0.5f, 0, 0});
    // A goal inside the obstacle gives a partial path that ends outside it, but a start inside it,
    // as in the next search, still finds a complete way.
    EXPECT_EQ(into.status, PathStatus::Partial);
    EXPECT_GT(glm::length(into.corners.back()), 1.8f);
    EXPECT_EQ(Navigation::FindPath({}, kFarSide).status, PathStatus::Complete);
    obstacle->SetEnabled(false);
    EXPECT_EQ(agent->CalculatePath(-kFarSide).corners.size(), 2u);
}

TEST_F(NavigationTest, AWayAskedForAgainGoesRoundWhatAnObstacleDidSince) {
    AddOpenPitch();
    const Ref<NavObstacle> obstacle = Spawn(R"({"position": [0, 0, 5], "NavObstacle": {}})")->Get<NavObstacle>();
    obstacle->SetSize({1, 1, 3});
    // The same question is asked after every change, so an answer kept from before a change would
    // fail here. More than two corners means that the way is not straight.
    const auto bends = [] { return Navigation::FindPath(-kFarSide, kFarSide).corners.size() > 2; };
    EXPECT_FALSE(bends());
    obstacle->Self()->SetPosition({0, 0, 3});
    EXPECT_FALSE(bends()) << "still clear of the way";
    // The obstacle reaches 1.5 along z from its centre. At z = 3 it covers 1.5 to 4.5 and misses
    // the line z = 0; at z = 1 it covers -0.5 to 2.5 and blocks it. Turned by 90 degrees it covers
    // only 0.5 to 1.5.
    obstacle->Self()->SetPosition({0, 0, 1});
    EXPECT_TRUE(bends()) << "moved into the way";
    obstacle->Self()->SetRotation(FromEuler({0, 90, 0}));
    EXPECT_FALSE(bends()) << "turned along it, clear";
    obstacle->SetSize({3, 1, 3});
    EXPECT_TRUE(bends()) << "grown into it";
    obstacle->SetEnabled(false);
    EXPECT_FALSE(bends()) << "off";
    EXPECT_NEAR(Navigation::FindPath(-kFarSide, {8, 0, 3}).corners.back().z, 3, 0.01f) << "another goal";
    EXPECT_NEAR(Navigation::FindPath({-8, 0, 3}, kFarSide).corners.front().z, 3, 0.01f) << "another start";
}

TEST_F(NavigationTest, ALinkCompletesAPartialPathAndAnAgentWalksIt) {
    // A block 20 long spans the full depth of 14, so no way leads round it and the path stops at
    // its near face.
    AddPitch("[2, 3, 20]");
    const Ref<NavAgent> agent = Spawn(R"({"position": [-8, 0, 0], "NavAgent": {"turnSpeed": 720}})")->Get<NavAgent>();
    const NavPath partial = agent->CalculatePath(kFarSide);
    EXPECT_EQ(partial.status, PathStatus::Partial);
    EXPECT_NEAR(partial.corners.back().x, -1.4f, 0.2f);

    const Ref<Object> link = Spawn(R"({"NavLink": {"start": "A", "end": "B", "costOverride": 1}, "children": [
        {"name": "A", "position": [-2, 0, 4]}, {"name": "B", "position": [2, 0, 4]}]})");
    agent->SetDestination(kFarSide);
    RunFor(8);
    EXPECT_LT(glm::distance(agent->Self()->Position(), kFarSide), 0.01f);
    // The last leg runs from the link's end at (2, 0, 4) to (8, 0, 0), which is the direction (6,
    // 0, -4) that the agent must still face on arrival.
    EXPECT_LT(Angle(agent->Self()->Forward(), {6, 0, -4}), 1);
    EXPECT_FALSE(agent->HasPath());

    link->SetActive(false);
    EXPECT_EQ(agent->CalculatePath(-kFarSide).status, PathStatus::Partial);
}

TEST_F(NavigationTest, SamplesAndRaysKnowTheEdges) {
    AddPitch("[4, 3, 6]");
    EXPECT_NEAR(Navigation::Sample({5, 0.5f, 5}, 1)->y, 0, 0.06f);
    // The mesh ends 0.3 inside the surface's edge at 12, so the nearest ground is at 11.7. From
    // 12.3 that is 0.6 away and found; from 13 it is 1.3 away, past the radius of 1.
    EXPECT_NEAR(Navigation::Sample({12.3f, 0, 0}, 1)->x, 11.7f, 0.01f);
    EXPECT_FALSE(Navigation::Sample({13, 0, 0}, 1));
    EXPECT_FALSE(Navigation::Sample({}, 1)) << "inside the block";
    EXPECT_FALSE(Navigation::Sample(Vec3(NAN), 1));
    EXPECT_NEAR(Navigation::Raycast(-kFarSide, kFarSide)->x, -2.4f, 0.2f);
    EXPECT_FALSE(Navigation::Raycast({-8, 0, 5}, {8, 0, 5}));
}

TEST_F(NavigationTest, AQuestionAskedAgainAfterABakeIsAnsweredFromTheNewScenery) {
    const Ref<Object> surface = Spawn(R"({"NavSurface": {"size": [24, 14]}, "children": [
        {"BoxCollider": {"size": [60, 1, 60], "center": [0, -0.5, 0]}}]})");
    const Vec3 spot{0.3f, 0, -0.2f};
    ASSERT_TRUE(Navigation::Sample(spot, 0.1f));
    EXPECT_TRUE(Navigation::Sample(spot, 0.1f)) << "asked twice";
    Spawn(R"({"BoxCollider": {"size": [2, 3, 2], "center": [0, 1.5, 0]}})", surface);
    // The new box stands over the spot, and the small radius of 0.1 reaches no ground beside it.
    // The earlier answer to the same question must not outlive the bake.
    surface->Get<NavSurface>()->Bake();
    EXPECT_FALSE(Navigation::Sample(spot, 0.1f));
}

TEST_F(NavigationTest, PathsAvoidACostlyArea) {
    Spawn(R"({"NavSurface": {"size": [24, 14], "areas": [{"size": [8, 2, 6], "area": 3}]}})");
    EXPECT_EQ(Navigation::AreaAt({}, 0.1f), 3);
    EXPECT_EQ(Navigation::AreaAt(kFarSide, 0.1f), 0);
    EXPECT_EQ(Navigation::FindPath(-kFarSide, kFarSide).corners.size(), 2u);
    // An area alone does not bend the path; its cost does. Taking the other ground at 1 a unit,
    // straight through costs 4 + 80 + 4 = 88, while round a corner costs about 5 + 8 + 5 = 18.
    Navigation::SetAreaCost(3, 10);
    EXPECT_GT(std::abs(Navigation::FindPath(-kFarSide, kFarSide).corners.at(1).z), 2.8f);
}

TEST_F(NavigationTest, AMaskedRayStopsWhereTheGroundLeavesItsAreas) {
    Spawn(R"({"NavSurface": {"size": [24, 14], "areas": [{"size": [8, 2, 6], "area": 3}]}})");
    // The mask has one bit for each area, here area 0 alone. The costly patch starts at x = -4, so
    // the ray ends 4 units from its start.
    const NavRayHit stopped = Navigation::Raycast(-kFarSide, kFarSide, 1u << 0);
    EXPECT_TRUE(stopped.blocked);
    EXPECT_NEAR(stopped.position.x, -4, 0.3f);
    EXPECT_NEAR(stopped.distance, 4, 0.3f);
    EXPECT_EQ(stopped.area, 3) << "the ground that stopped it";

    // The second ray starts on the border where the first one stopped and may cross only area 3,
    // so it runs to the far border at x = 4.
    const NavRayHit inside = Navigation::Raycast(stopped.position, kFarSide, 1u << 3);
    EXPECT_TRUE(inside.blocked);
    EXPECT_NEAR(inside.position.x, 4, 0.3f);
    EXPECT_EQ(inside.area, 0);

    const NavRayHit through = Navigation::Raycast(-kFarSide, kFarSide, ~0u);
    EXPECT_FALSE(through.blocked);
    EXPECT_NEAR(through.distance, 16, 0.01f);
    EXPECT_EQ(through.area, 0);

    EXPECT_TRUE(Navigation::Raycast({0, 0, 30}, kFarSide, ~0u).blocked) << "off the mesh";
    EXPECT_EQ(Navigation::Raycast({0, 0, 30}, kFarSide, ~0u).distance, 0);
}

TEST_F(NavigationTest, AnAgentRefusesWhileDisabledOrOffTheMesh) {
    AddOpenPitch();
    const Ref<NavAgent> agent = AddPlanner();
    agent->SetDestination(kFarSide);
    RunFrames();
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(agent->SetDestination(kFarSide));
    EXPECT_FALSE(agent->CalculatePath(kFarSide).Found());

    agent->SetEnabled(true);
    agent->Self()->SetPosition({-15, 0, 0});
    EXPECT_FALSE(agent->SetDestination(kFarSide));
    // Warp puts the agent on the nearest ground, 3.3 units away at the mesh's edge, after which
    // destinations are accepted again.
    ASSERT_TRUE(agent->Warp({-15, 0.5f, 0}));
    EXPECT_LT(glm::distance(agent->Self()->Position(), Vec3(-11.7f, 0, 0)), 0.01f);
    EXPECT_TRUE(agent->SetDestination(kFarSide));
}

}  // namespace
}  // namespace engine

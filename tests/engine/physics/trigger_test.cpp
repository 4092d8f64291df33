/*
 * Checks when triggers report enters, exits and stays as colliders move, change size, switch on
 * and off or change kind. Listeners write a sign and a letter into one string, so a single
 * comparison shows who was told, in what order, and that nobody else was. Tests make a change, run
 * steps to have it noticed, and empty the string with std::exchange before the next check. The
 * goal tests record where the ball was instead, to check the moment of entry.
 */
#include "physics_test.h"

namespace engine {
namespace {

class TriggerTest : public PhysicsTest {
protected:
    /// Adds "+" and "-" with its letter to `heard`.
    Ref<Script> Listen(Ref<Object> object, char letter) {
        // The functions keep a pointer to the fixture and ignore which collider was met, so two
        // meetings heard by one listener look the same, as in "+z+z".
        const Ref<Script> script = object->Add<Script>();
        script->triggerEnter = [this, letter](auto) { heard += {'+', letter}; };
        script->triggerExit = [this, letter](auto) { heard += {'-', letter}; };
        return script;
    }

    std::string heard;
};

TEST_F(TriggerTest, FollowsTheRules) {
    // The steps in the table capture these by reference and are built before any object exists.
    // Each case fills them in anew, so the same steps act on that case's objects.
    Ref<SphereCollider> foot;
    Ref<SphereCollider> solid;
    Ref<RigidBody> ball;
    const auto leave = [&] { ball->Self()->SetPosition({9, 0, 0}); };
    // Off and on again with no step between: the case that uses it expects fresh enters without
    // exits.
    const auto toggle = [&] {
        solid->SetEnabled(false);
        solid->SetEnabled(true);
    };
    const auto ignore = [&] { Physics::IgnorePair(solid, foot); };
    // Each case starts with the ball inside the foot's trigger and lists what is heard over all
    // its steps together. The letters stand for the listeners on the trigger, on the body that
    // carries it and on the ball. The case that ignores layers must stay last, because nothing
    // here lifts that again.
    const struct {
        const char* rule;
        std::vector<std::function<void()>> steps;
        const char* heard;
    } cases[] = {
        {"staying is no new enter", {[] {}}, ""},
        {"leaving", {leave}, "-f-r-b"},
        {"disabling fires no exit", {[&] { foot->SetEnabled(false); }, leave}, ""},
        {"nor does destroying", {[&] { solid->Destroy(); }, [] {}}, ""},
        {"enabling enters again", {toggle}, "+f+r+b"},
        {"so does resizing", {[&] { foot->SetRadius(0.6f); }}, "+f+r+b"},
        {"but not to the same size", {[&] { foot->SetRadius(0.5f); }}, ""},
        {"shrinking away exits", {[&] { foot->SetRadius(0.1f); }}, "-f-r-b"},
        {"a sweep keeps what it still meets", {[&] { foot->SweepRadius(0.6f); }}, ""},
        {"and meets it anew after shrinking away",
         {[&] { foot->SweepRadius(0.1f); }, [&] { foot->SweepRadius(0.5f); }},
         "-f-r-b+f+r+b"},
        {"ignoring is silent and survives disabling", {ignore, toggle, leave}, ""},
        {"until it is lifted", {ignore, [&] { Physics::IgnorePair(foot, solid, false); }}, "+f+r+b"},
        {"two triggers meet", {[&] { solid->SetTrigger(true); }}, "+f+r+b"},
        {"turning kinematic changes nothing", {[&] { ball->SetKinematic(true); }, leave}, "-f-r-b"},
        {"a listener hears while disabled", {[&] { ball->Self()->Get<Script>()->SetEnabled(false); }, leave}, "-f-r-b"},
        {"disabling drops what is undelivered",
         {[&] {
             // Replaces the function that writes "+f" with one that switches the ball's collider
             // off during delivery. The runner is still told, which gives "+r", but the ball's own
             // "+b" has not gone out yet and is dropped.
             foot->Self()->Get<Script>()->triggerEnter = [&](auto) { solid->SetEnabled(false); };
             toggle();
         }},
         "+r"},
        {"a listener added since hears", {[&] { Listen(foot->Self(), 'g'); }, leave}, "-f-g-r-b"},
        {"a trigger let go of by its body meets it, and tells it no more",
         {[&] { foot->Self()->SetParent({}); }, leave},
         "+r+f-f-b"},
        {"layers can be ignored", {[&] { Physics::IgnoreLayers({}, {}); }, toggle}, ""},
    };
    for (const auto& each : cases) {
        const Ref<RigidBody> runner = AddRunner({});
        runner->SetKinematic(true);
        foot = AddTrigger(runner->Self(), {0, 0, 0.5f}, 0.5f);
        // The ball's centre is 0.5 from the trigger's, less than the radii together, 0.5 + 0.15,
        // so they overlap. Shrinking the trigger to 0.1 brings the sum to 0.25 and parts them.
        // Without gravity the ball stays put, as there is no floor.
        ball = AddBall({0, 0, 1});
        ball->SetUsesGravity(false);
        solid = ball->Self()->Get<SphereCollider>();
        Listen(foot->Self(), 'f');
        Listen(runner->Self(), 'r');
        Listen(ball->Self(), 'b');
        RunSteps();
        // Checks the common starting point and empties the string, so that a case compares just
        // what its own steps cause.
        ASSERT_EQ(std::exchange(heard, ""), "+f+r+b");

        for (const auto& step : each.steps) {
            step();
            RunSteps();
        }
        EXPECT_EQ(std::exchange(heard, ""), each.heard) << each.rule;
        // Destroyed by itself, since one case takes the foot away from the runner. Destroying
        // fires no exits, so the string is still empty when the next case begins.
        foot->Self()->Destroy();
        runner->Self()->Destroy();
        ball->Self()->Destroy();
        RunSteps();
    }
}

/// Hears stays of triggers, and nothing else.
struct StayCounter final : Component, ContactListener {
    void OnTriggerStay(Ref<Collider> other) override { ++stays; }
    int stays = 0;
};

TEST_F(TriggerTest, AListenerIsToldNoMoreOfWhatItDoesNotHear) {
    const Ref<SphereCollider> zone = AddTrigger(Object::Create("Zone"), {}, 1);
    const Ref<Script> script = Listen(zone->Self(), 'z');
    const Ref<StayCounter> counter = zone->Self()->Add<StayCounter>();
    AddBall({})->SetUsesGravity(false);
    RunSteps(4);
    // Resizing makes the zone meet the ball anew, which gives the second "+z" and interrupts the
    // stays.
    zone->SetRadius(2);
    RunSteps(3);

    EXPECT_EQ(heard, "+z+z") << "a listener that ignores stays still hears enters after them";
    // The first of the 4 steps is the enter and leaves 3 stays; the first of the 3 after resizing
    // is an enter again and leaves 2.
    EXPECT_EQ(counter->stays, 5);
    using enum ContactListener::Heard;
    EXPECT_FALSE(script->Hears(TriggerStay));
    EXPECT_TRUE(script->Hears(TriggerEnter));
    EXPECT_TRUE(counter->Hears(TriggerStay));
    EXPECT_FALSE(counter->Hears(TriggerEnter));
}

TEST_F(TriggerTest, WhatCanMeetIsWorkedOutAgainWhenAColliderChangesKind) {
    // Solids meet no solids, and scenery meets no scenery, until one of them changes.
    const Ref<Object> zone = AddBox({}, {2, 2, 2});
    const Ref<Object> post = AddBox({}, {0.2f, 2, 0.2f});
    AddRunner({})->SetKinematic(true);
    const Ref<RigidBody> carrier = AddRunner({5, 0, 0});
    carrier->SetKinematic(true);
    Listen(zone, 'z');
    RunSteps(2);
    ASSERT_EQ(heard, "");

    // The post stands in the zone too, but neither has a body, so the single "+z" comes from the
    // runner.
    zone->Get<Collider>()->SetTrigger(true);
    RunSteps();
    EXPECT_EQ(std::exchange(heard, ""), "+z") << "a solid that turns trigger meets the runner in it";
    // The post keeps its place in the world when it gets a parent. Had it moved to the carrier at
    // x = 5, it would be outside the zone, which ends at x = 1.
    post->SetParent(carrier->Self());
    RunSteps();
    EXPECT_EQ(std::exchange(heard, ""), "+z") << "scenery that joins a body meets the scenery round it";
}

TEST_F(TriggerTest, SceneryMeetsWhatItIsMovedOrResizedOnto) {
    AddBall({})->SetUsesGravity(false);
    const Ref<Object> stand = Object::Create("Stand");
    const Ref<Object> zone = AddBox({3, 0, 0}, {1, 1, 1});
    zone->SetParent(stand);
    const Ref<BoxCollider> box = zone->Get<BoxCollider>();
    box->SetTrigger(true);
    Listen(zone, 'z');
    // Copies x, because the parameter is gone by the time the change is made.
    const auto moveStand = [&](float x) { return [&, x] { stand->SetPosition({x, 0, 0}); }; };
    // Unlike the cases above, these changes build on one another, so their order matters. The ball
    // sits at the origin and the zone spans x from 2.5 to 3.5; moving the stand by -3 centres it
    // on the ball, and a width of 7 stretches it to -0.5.
    const struct {
        const char* change;
        std::function<void()> make;
        const char* heard;
    } changes[] = {
        {"standing apart", [] {}, ""},
        {"moved onto it by its parent", moveStand(-3), "+z"},
        {"and away", moveStand(0), "-z"},
        {"grown to reach it", [&] { box->SetSize({7, 1, 1}); }, "+z"},
        {"shrunk away", [&] { box->SetSize({1, 1, 1}); }, "-z"},
        {"switched off", [&] { box->SetEnabled(false); }, ""},
        {"moved onto it while off", moveStand(-3), ""},
        {"switched on there", [&] { box->SetEnabled(true); }, "+z"},
    };
    for (const auto& [change, make, expected] : changes) {
        make();
        RunSteps();
        EXPECT_EQ(std::exchange(heard, ""), expected) << change;
    }
}

TEST_F(TriggerTest, ACarriedBallEntersTheGoalOnce) {
    AddFloor();
    const Ref<Object> goal = AddBox({0, 1, 5}, {4, 2, 2});
    goal->Get<Collider>()->SetTrigger(true);
    const Ref<RigidBody> runner = AddRunner({});
    const Ref<RigidBody> ball = AddBall({0, 0.2f, 0.6f});
    ball->Self()->SetParent(runner->Self());
    ball->SetKinematic(true);
    std::vector<float> entries;
    goal->Add<Script>()->triggerEnter = [&](Ref<Collider> other) {
        if (other->Body() == ball) entries.push_back(ball->Position().z);
    };
    runner->Self()->Add<Script>()->fixedUpdate = [&] { runner->SetVelocity({0, 0, 2}); };

    RunFor(2.4);
    ASSERT_EQ(entries.size(), 1u);
    // The goal's near face is at z = 4, so the ball touches it with its centre at 3.85. It moves
    // 0.04 a step, so the enter may come up to one step late: the middle of that range is 3.87,
    // with a tolerance of half a step and a little for rounding.
    EXPECT_NEAR(entries[0], 4 - kBallRadius + 0.02f, 0.021f);
    // A carried kinematic ball reports no velocity of its own, though it moves with the runner.
    EXPECT_EQ(ball->Velocity(), Vec3{});
    EXPECT_NEAR(ball->Self()->LocalPosition().z, 0.6f, 1e-5f);
}

TEST_F(TriggerTest, ABallPickedUpAfterItHasLainEntersTheGoalCarried) {
    AddFloor();
    const Ref<Object> goal = AddBox({0, 1, 5}, {4, 2, 2});
    goal->Get<Collider>()->SetTrigger(true);
    Ref<RigidBody> ball;
    std::vector<float> entries;
    goal->Add<Script>()->triggerEnter = [&](Ref<Collider> other) {
        if (other->Body() == ball) entries.push_back(ball->Position().z);
    };
    // A ball made before the runner comes after it among the bodies once it is carried.
    for (const bool ballFirst : {false, true}) {
        if (ballFirst) ball = AddBall({0, 0.2f, 0.6f});
        const Ref<RigidBody> runner = AddRunner({});
        if (!ballFirst) ball = AddBall({0, 0.2f, 0.6f});
        ball->SetKinematic(true);
        // Lets the ball lie still for a few steps before it is picked up.
        RunSteps(5);
        ball->Self()->SetParent(runner->Self());
        runner->Self()->Add<Script>()->fixedUpdate = [&] { runner->SetVelocity({0, 0, 2}); };

        RunFor(2.4);
        ASSERT_EQ(entries.size(), 1u) << "made first: " << ballFirst;
        EXPECT_NEAR(entries[0], 4 - kBallRadius + 0.02f, 0.021f) << "made first: " << ballFirst;
        // The script refers to this pass's local variable, so the runner has to go before the pass
        // ends.
        runner->Self()->Destroy();
        RunSteps();
        entries.clear();
    }
}

TEST_F(TriggerTest, AFastBallSkipsNoThinTrigger) {
    const Ref<Object> line = AddBox({5, 0, 0}, {0.01f, 50, 50});
    line->Get<Collider>()->SetTrigger(true);
    Listen(line, 'l');
    const Ref<RigidBody> ball = AddBall({});
    for (int shot = 0; shot < 30; ++shot) {
        // At 30 a second the ball moves 0.6 a step, more than its width and the line's together,
        // 0.31, so it could jump across. Thirty starts 0.02 apart cover one whole step, and so
        // every way the steps can fall around the line.
        ball->Self()->SetPosition({shot * 0.02f, 0, 0});
        ball->SetVelocity({30, 0, 0});
        RunSteps(15);
        ASSERT_EQ(std::exchange(heard, ""), "+l-l");
    }
}

}  // namespace
}  // namespace engine

/*
 * Gives physics tests a world to fill and a way to run code in the middle of a step. A fixture
 * derives from PhysicsTest, builds floors, walls, balls, runners and triggers with its helpers,
 * and moves time on with RunSteps. A Script added to an object passes the engine's callbacks on to
 * functions that the test assigns.
 */
#pragma once

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "support/world_test.h"

namespace engine {

/// Runs functions of a test where the game's code would run.
struct Script final : Component, ContactListener {
    void OnFixedUpdate() override { fixedUpdate(); }
    void OnUpdate() override { update(); }
    void OnTriggerEnter(Ref<Collider> other) override { triggerEnter(other); }
    void OnTriggerExit(Ref<Collider> other) override { triggerExit(other); }
    void OnContactEnter(const Contact& contact) override { contactEnter(contact); }
    void OnContactStay(const Contact& contact) override { ++contactStays; }
    void OnContactExit(const Contact& contact) override { ++contactExits; }

    // The defaults do nothing, so a test sets just the callbacks it needs; calling an empty
    // std::function would throw.
    std::function<void()> fixedUpdate = [] {};
    std::function<void()> update = [] {};
    std::function<void(Ref<Collider>)> triggerEnter = [](auto) {};
    std::function<void(Ref<Collider>)> triggerExit = [](auto) {};
    std::function<void(const Contact&)> contactEnter = [](auto) {};
    int contactStays = 0;
    int contactExits = 0;
};

class PhysicsTest : public WorldTest {
protected:
    static constexpr float kBallRadius = 0.15f;
    static constexpr Vec3 kArena{12, 5, 7};  ///< Half its length, its height and half its width.

    // Each frame lasts a hair longer than a fixed step, so that rounding cannot leave the time
    // just short of one. Over 1500 steps the surplus comes to 1.5 microseconds.
    void RunSteps(int count = 1) { RunFrames(count, Time::kFixedDelta + 1e-9); }

    Ref<Object> AddBox(Vec3 center, Vec3 size) {
        const Ref<Object> box = Object::Create("Box");
        box->SetPosition(center);
        box->Add<BoxCollider>()->SetSize(size);
        return box;
    }

    // Half the thickness below zero, so the top face lies at y = 0.
    void AddFloor() { AddBox({0, -0.05f, 0}, {200, 0.1f, 200}); }

    /// Its walls and its lid are thinner than the ball.
    void AddArena() {
        AddFloor();
        // Centres lie half a thickness outside the arena, so the inner faces fall on its bounds:
        // the lid's underside is at 5.05 - 0.05 = 5. The walls span y from -0.5 to 5.5 and so
        // leave no gap at floor or lid.
        AddBox({0, kArena.y + 0.05f, 0}, {30, 0.1f, 30});
        for (const float side : {-1.0f, 1.0f}) {
            AddBox({side * (kArena.x + 0.05f), 2.5f, 0}, {0.1f, 6, 16});
            AddBox({0, 2.5f, side * (kArena.z + 0.05f)}, {26, 6, 0.1f});
        }
    }

    // The radius in the JSON repeats kBallRadius, from which tests work out where a ball should
    // touch; change both together.
    Ref<RigidBody> AddBall(Vec3 position) {
        const Ref<Object> ball = Spawn(R"({"name": "Ball", "RigidBody": {"drag": 0.4},
            "SphereCollider": {"radius": 0.15, "surface": {"bounce": 0.8, "bounceCombine": "Maximum"}}})");
        ball->SetPosition(position);
        return ball->Get<RigidBody>();
    }

    Ref<RigidBody> AddRunner(Vec3 position) {
        const Ref<Object> runner = Spawn(R"({"name": "Runner", "RigidBody": {"mass": 70, "freezeRotation": "xyz"},
            "CapsuleCollider": {"radius": 0.3, "height": 1.6, "center": [0, 0.8, 0],
                                "surface": {"friction": 0, "frictionCombine": "Minimum"}}})");
        runner->SetPosition(position);
        return runner->Get<RigidBody>();
    }

    static Ref<SphereCollider> AddTrigger(Ref<Object> parent, Vec3 position, float radius) {
        const Ref<Object> object = Object::Create("Trigger", parent);
        object->SetLocalPosition(position);
        const Ref<SphereCollider> trigger = object->Add<SphereCollider>();
        trigger->SetTrigger(true);
        trigger->SetRadius(radius);
        return trigger;
    }

    static bool InArena(Vec3 point) {
        return std::abs(point.x) < kArena.x && std::abs(point.z) < kArena.z && point.y > 0 && point.y < kArena.y;
    }
};

}  // namespace engine

// The yardstick for a match's cost: Bullet alone, stepping six capsules and a ball between walls.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <deque>

namespace {

constexpr float kStep = 0.02f;
// 50 steps of 0.02 make one simulated second.
constexpr int kStepsInASecond = 50;
constexpr int kRunners = 6;
constexpr float kRunningSpeed = 4.5f;

class Arena {
public:
    Arena() {
        // Box shapes take half sizes, so a ground 0.5 high in these terms, centred at -0.5, has
        // its top at height 0.
        Add(ground_, 0, {0, -0.5f, 0});
        for (const float side : {-1.0f, 1.0f}) {
            Add(endWall_, 0, {side * 11.5f, 2, 0});
            Add(sideWall_, 0, {0, 2, side * 7.1f});
        }
        ball_ = &Add(sphere_, 1, {0, 0.15f, 0});
        for (int i = 0; i < kRunners; ++i) {
            // A capsule's height leaves out its round ends: 1.1 + 2 * 0.3 = 1.7, so a centre at
            // 0.85 puts its foot on the ground. The runners stand from x = -7.5 to 7.5, 3 apart.
            runners_[i] = &Add(capsule_, 70, {-7.5f + 3.0f * i, 0.85f, i % 2 == 0 ? 3.0f : -3.0f});
            // Without rotation the capsules cannot fall over.
            runners_[i]->setAngularFactor(0);
        }
    }

    ~Arena() {
        // bodies_ is declared after world_ and so destroyed before it; the world must let go of
        // the bodies first.
        for (btRigidBody& body : bodies_) world_.removeRigidBody(&body);
    }

    /// Everyone runs in a circle, and the ball is kicked once a second.
    void RunForASecond() {
        for (int step = 0; step < kStepsInASecond; ++step) {
            time_ += kStep;
            // Each runner is one radian ahead of the one before, so they do not move as one.
            // Setting the velocity at each step overrides what collisions did to it.
            for (int i = 0; i < kRunners; ++i) runners_[i]->setLinearVelocity(Heading(time_ + i) * kRunningSpeed);
            // With 0 as the maximum of substeps, Bullet takes exactly one step of the given
            // length.
            world_.stepSimulation(kStep, 0);
        }
        ball_->setLinearVelocity(Heading(time_ * 2.4f) * 7);
    }

private:
    static btVector3 Heading(float radians) { return {std::cos(radians), 0, std::sin(radians)}; }

    btRigidBody& Add(btCollisionShape& shape, float mass, btVector3 position) {
        // In Bullet a mass of 0 makes a body static, and it needs no inertia.
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies_.emplace_back(mass, nullptr, &shape, inertia);
        body.getWorldTransform().setOrigin(position);
        // Bodies at rest would otherwise fall asleep and make the measured steps cheaper.
        if (mass > 0) body.setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(&body);
        return body;
    }

    // The world is built from the four members before it, so this order must stay.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btBoxShape ground_{{12, 0.5f, 8}};
    btBoxShape endWall_{{0.5f, 2, 8}};
    btBoxShape sideWall_{{12, 2, 0.5f}};
    btSphereShape sphere_{0.15f};
    btCapsuleShape capsule_{0.3f, 1.1f};
    // A deque does not move its elements when it grows at the end, so the pointers held by the
    // world, ball_ and runners_ stay valid.
    std::deque<btRigidBody> bodies_;
    btRigidBody* ball_ = nullptr;
    btRigidBody* runners_[kRunners]{};
    float time_ = 0;
};

void BarePhysics(benchmark::State& state) {
    // Built outside the loop, so the setup is not timed. Each iteration goes on from where the
    // last one ended.
    Arena arena;
    for (auto _ : state) arena.RunForASecond();
}
// The time is for one simulated second: 5 ms would mean 0.1 ms a step.
BENCHMARK(BarePhysics)->Unit(benchmark::kMillisecond);

}  // namespace

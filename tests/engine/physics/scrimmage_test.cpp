/*
 * Plays a crowded match to check that a seed fixes its outcome exactly and that a step allocates
 * nothing once warm. Global operator new, replaced below, and the physics library's allocation
 * hook, which the second test sets, both count into one variable. KickOff seeds and builds a
 * match; Play runs one to its end, notes the positions and clears the scene for the next.
 */
#include <cstdlib>

#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "physics_test.h"

namespace {
int allocations = 0;

void* CountedAllocation(size_t size) {
    ++allocations;
    return std::malloc(size);
}
}  // namespace

void btAlignedAllocSetCustom(void* (*allocate)(size_t), void (*release)(void*));

// This replaces the operator for the whole program, and the default array forms forward to it.
// Memory comes from malloc, so the deletes below must use free.
void* operator new(size_t size) {
    return CountedAllocation(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocation(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace engine {
namespace {

/// Six runners with six triggers each chase a ball and kick it at random.
class ScrimmageTest : public PhysicsTest {
protected:
    std::vector<Ref<RigidBody>> KickOff(uint64_t seed) {
        // Seeded before anything is built, because kicks draw from this shared source.
        Random() = RandomSource(seed);
        AddArena();
        const Ref<RigidBody> ball = AddBall({0, 1, 0});
        std::vector<Ref<RigidBody>> bodies{ball};
        for (int i = 0; i < 6; ++i) bodies.push_back(AddChaser({i * 2 - 5, 0, i - 3}, ball));
        return bodies;
    }

    /// Where everything is after half a minute of play.
    std::vector<Vec3> Play(uint64_t seed) {
        const std::vector<Ref<RigidBody>> bodies = KickOff(seed);
        RunSteps(1500);

        std::vector<Vec3> positions;
        for (const Ref<RigidBody>& body : bodies) positions.push_back(body->Position());
        for (const Ref<Object>& root : Scenes::Roots()) root->Destroy();
        RunSteps();
        return positions;
    }

    Ref<RigidBody> AddChaser(Vec3 position, Ref<RigidBody> ball) {
        const Ref<RigidBody> runner = AddRunner(position);
        // Radii of 0.4, 0.7, 1.0 and 1.3 make the ball cross nested triggers one after another.
        for (int i = 0; i < 4; ++i) AddTrigger(runner->Self(), {0, 0.5f, 0}, 0.4f + i * 0.3f);
        const Ref<SphereCollider> alert = AddTrigger(runner->Self(), {}, 1);
        const Ref<Script> foot = AddTrigger(runner->Self(), {0, 0.2f, 0.4f}, 0.3f)->Self()->Add<Script>();
        // Captures by value, since the function outlives this call. Each kick takes a random
        // number, so a change in the order of enters changes the rest of the match.
        foot->triggerEnter = [=](Ref<Collider> other) {
            if (other->Body() == ball)
                ball->SetVelocity(FromEuler({-15, Random().Range(0, 360), 0}) * kForward * 15.0f);
        };
        runner->Self()->Add<Script>()->fixedUpdate = [=] {
            const Vec3 heading = Normalized(Flat(ball->Position() - runner->Position()));
            runner->SetVelocity(heading * 5.0f + kUp * runner->Velocity().y);
            runner->MoveRotation(LookRotation(heading));
            // The radius grows by 0.2 a step and wraps round before 3, so this trigger is resized
            // all the time.
            alert->SetRadius(Repeat(alert->Radius() + 0.2f, 3));
        };
        return runner;
    }
};

TEST_F(ScrimmageTest, TheSameSeedGivesTheSamePositions) {
    const std::vector<Vec3> first = Play(7);
    // A match with another seed runs between the two equal ones, so anything it left behind would
    // show in the last comparison.
    EXPECT_NE(Play(8), first);
    EXPECT_EQ(Play(7), first);
}

TEST_F(ScrimmageTest, AWarmStepAllocatesNothing) {
    btAlignedAllocSetCustom(CountedAllocation, std::free);
    Play(7);
    // The full match before this one has already met its busiest moments. The 500 steps here and
    // the 1000 counted ones add up to the same 1500, so the counted steps repeat states seen
    // before.
    KickOff(7);
    RunSteps(500);

    allocations = 0;
    RunSteps(1000);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace engine

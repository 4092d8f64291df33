/*
 * Holds what a routine needs between frames, and the list that the scheduler walks in each phase.
 * Handles, the list and a waiting routine share a RoutineState, and the last of them to let go
 * destroys the coroutine with it.
 */
#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/timed_calls.h"
#include "engine/scene/world.h"

namespace engine {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    explicit RoutineState(std::coroutine_handle<> handle) : coroutine(handle) {}
    ~RoutineState() { Finish(); }

    void Finish();

    std::coroutine_handle<> coroutine;  ///< Null once it has finished.
    Ref<Component> owner;               ///< Empty while it is not running.
    bool executing = false;
    // Whether the scheduler's list has an entry for it, which outlasts a stop until the next
    // sweep.
    bool listed = false;

    Wait wait;
    // On the real clock for RealSeconds, otherwise on the game clock.
    double due = 0;
    int64_t waitingSince = 0;  ///< A frame.

    std::shared_ptr<RoutineState> awaited;
    // Decides whether stopping this routine also stops `awaited`.
    bool startedAwaited = false;
    // Weak, since the waiter already shares this state through `awaited`, and two shared pointers
    // would form a cycle.
    std::weak_ptr<RoutineState> waiter;
};

/// Runs the world's routines and timed calls.
class RoutineScheduler final : public System {
public:
    static RoutineScheduler& Get() { return World::Use<RoutineScheduler>(); }

    void Start(Component& owner, const Routine& routine);
    static void Stop(RoutineState& routine);
    void StopAll(const Component& owner);

    static void BeginWait(RoutineState& routine, Wait wait);
    void BeginWait(RoutineState& routine, const Routine& other);

    TimedCalls& Calls() { return calls_; }

    void Run(Phase phase) override;

private:
    static bool IsDue(RoutineState& routine, Phase phase);
    static void Resume(std::shared_ptr<RoutineState> routine);
    void ResumeDue(Phase phase);

    std::vector<std::shared_ptr<RoutineState>> routines_;
    TimedCalls calls_;
};

}  // namespace engine

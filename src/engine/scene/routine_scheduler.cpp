/*
 * Resumes coroutines once their waits are over. Start gives a routine an owner, lists it and runs
 * it at once to its first wait; BeginWait records what it waits for, and ResumeDue later resumes
 * those that IsDue lets through. Having an owner is what makes a routine count as running, so Stop
 * merely clears it and the next sweep in ResumeDue drops the entry.
 */
#include "engine/scene/routine_scheduler.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {

void RoutineState::Finish() {
    owner = nullptr;
    wait = {};  // Its condition may refer to the coroutine's locals.
    // The member is null before the frame is destroyed, so a local's destructor that gets back to
    // this state finds no coroutine to start or destroy again.
    if (coroutine) std::exchange(coroutine, nullptr).destroy();
}

void RoutineScheduler::Start(Component& owner, const Routine& routine) {
    const std::shared_ptr<RoutineState> state = routine.state_;
    if (!state || !state->coroutine || state->owner) return;
    if (!owner.Self()->IsActiveInScene()) {
        return LogWarning("{} cannot start a routine: {} is inactive", owner.TypeName(), owner.Self()->Path());
    }
    state->owner = &owner;
    owner.hasRoutines_ = true;
    // A routine stopped and started again before the sweep is still in the list, and a second
    // entry would have it checked twice.
    if (!std::exchange(state->listed, true)) routines_.push_back(state);
    // A routine that stops and restarts itself is still on the call stack; resuming a coroutine
    // that is not suspended is undefined behaviour.
    if (!state->executing) Resume(state);
}

void RoutineScheduler::Stop(RoutineState& routine) {
    routine.owner = nullptr;
    // A routine that was already running when this one began to wait for it carries on.
    if (routine.awaited && routine.startedAwaited) Stop(*routine.awaited);
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (const auto& routine : routines_) {
        if (routine->owner == &owner) Stop(*routine);
    }
}

void RoutineScheduler::BeginWait(RoutineState& routine, Wait wait) {
    const double now = wait.kind == Wait::Kind::RealSeconds ? Time::Real() : World::Current().GetClocks().game;
    routine.due = now + wait.seconds;
    routine.waitingSince = Time::Frame();
    routine.wait = std::move(wait);
}

void RoutineScheduler::BeginWait(RoutineState& routine, const Routine& other) {
    // This plain wait is what remains when `other` is empty or this routine has just been stopped.
    BeginWait(routine, NextFrame());
    if (!other || !routine.owner) return;
    routine.awaited = other.state_;
    routine.awaited->waiter = routine.weak_from_this();
    // Must be read before Start, which makes `other` a running routine.
    routine.startedAwaited = !other.IsRunning();
    Start(*routine.owner, other);
}

bool RoutineScheduler::IsDue(RoutineState& routine, Phase phase) {
    if (!routine.owner || routine.executing) return false;
    if (routine.wait.kind == Wait::Kind::EndOfFrame) return phase == Phase::EndOfFrame;
    // Even Seconds(0) or a condition that already holds waits for a later frame.
    if (phase != Phase::Routines || routine.waitingSince == Time::Frame()) return false;
    switch (routine.wait.kind) {
        case Wait::Kind::Seconds: return World::Current().GetClocks().game >= routine.due;
        case Wait::Kind::RealSeconds: return Time::Real() >= routine.due;
        case Wait::Kind::Condition: {
            bool holds = false;
            if (!Guarded("a routine's condition", [&] { holds = routine.wait.condition(); })) routine.Finish();
            // The condition may itself have stopped the routine, so the owner is checked again.
            return holds && routine.owner;
        }
        default: return !routine.awaited || !routine.awaited->coroutine;
    }
}

// Takes its own share of the routine, which may drop the last handle to itself while it runs.
void RoutineScheduler::Resume(std::shared_ptr<RoutineState> routine) {
    routine->awaited = nullptr;
    routine->executing = true;
    routine->coroutine.resume();
    routine->executing = false;
    if (!routine->coroutine.done()) return;

    routine->Finish();
    const auto waiter = routine->waiter.lock();
    // The waiter goes on in the same frame, unless it began waiting in this frame or has since
    // moved on to another wait.
    if (waiter && waiter->awaited == routine && IsDue(*waiter, Phase::Routines)) Resume(waiter);
}

void RoutineScheduler::ResumeDue(Phase phase) {
    // Routines started during the loop have already run to their first wait, so the count is fixed
    // beforehand. An index stays valid when they make the list grow.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        if (IsDue(*routines_[i], phase)) Resume(routines_[i]);
    }
    std::erase_if(routines_, [](const auto& routine) {
        routine->listed = bool(routine->owner);
        return !routine->listed;
    });
}

void RoutineScheduler::Run(Phase phase) {
    if (phase == Phase::Routines) calls_.RunDue();
    if (phase == Phase::Routines || phase == Phase::EndOfFrame) ResumeDue(phase);
}

}  // namespace engine

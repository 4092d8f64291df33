/*
 * Ties a coroutine to its shared RoutineState: the promise passes each co_await on to the
 * RoutineScheduler, and the handle reads its progress from the state.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_scheduler.h"

namespace engine {

Routine Routine::Promise::get_return_object() {
    auto state = std::make_shared<RoutineState>(std::coroutine_handle<Promise>::from_promise(*this));
    // A plain pointer, because the state owns the coroutine frame that holds this promise; a
    // shared one would keep both alive for good.
    state_ = state.get();
    return Routine(std::move(state));
}

void Routine::Promise::unhandled_exception() {
    ReportCurrentException(state_->owner ? "a routine of " + state_->owner->TypeName() : "a routine");
}

std::suspend_always Routine::Promise::await_transform(Wait wait) {
    RoutineScheduler::BeginWait(*state_, std::move(wait));
    return {};
}

std::suspend_always Routine::Promise::await_transform(Routine other) {
    RoutineScheduler::Get().BeginWait(*state_, other);
    return {};
}

bool Routine::IsRunning() const {
    return state_ && state_->owner;
}

bool Routine::IsFinished() const {
    // A stopped routine is neither running nor finished: it has lost its owner but keeps its
    // coroutine.
    return state_ && !state_->coroutine;
}

void Routine::Stop() const {
    if (state_) RoutineScheduler::Stop(*state_);
}

}  // namespace engine

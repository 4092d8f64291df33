/*
 * Passes a component's requests on to the Lifecycle and RoutineScheduler singletons, and keeps the
 * flags that they work with. The default frame steps set a bit in idleSteps_ that marks the step
 * as not overridden.
 */
#include "engine/scene/component.h"

#include "engine/core/type_name.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_scheduler.h"

namespace engine {

Ref<Object> Component::Self() const {
    return object_;
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before creation only the flag is kept.
    if (created_) Lifecycle::Get().Refresh(*this);
}

void Component::Destroy() {
    Lifecycle::Get().Doom(*this);
}

Routine Component::StartRoutine(Routine routine) {
    RoutineScheduler::Get().Start(*this, routine);
    return routine;
}

void Component::StopAllRoutines() {
    // The flag spares the scheduler a call when there are no routines, and is cleared before
    // StopAll runs.
    if (std::exchange(hasRoutines_, false)) RoutineScheduler::Get().StopAll(*this);
}

void Component::CallAfter(float seconds, std::function<void()> action, std::string_view name) {
    RoutineScheduler::Get().Calls().Add(*this, seconds, std::nullopt, std::move(action), name);
}

void Component::CallEvery(float firstAfter, float period, std::function<void()> action, std::string_view name) {
    RoutineScheduler::Get().Calls().Add(*this, firstAfter, period, std::move(action), name);
}

void Component::CancelCalls(std::string_view name) {
    RoutineScheduler::Get().Calls().Cancel(*this, name);
}

bool Component::HasPendingCall(std::string_view name) const {
    return RoutineScheduler::Get().Calls().Has(*this, name);
}

std::string Component::TypeName() const {
    // typeid on a polymorphic object gives the most derived class, not Component.
    return NameOfType(typeid(*this));
}

void Component::OnFixedUpdate() {
    // An override that called this default would mark its own step as idle.
    idleSteps_ |= Lifecycle::BitOf(Lifecycle::kFixedUpdate);
}

void Component::OnUpdate() {
    idleSteps_ |= Lifecycle::BitOf(Lifecycle::kUpdate);
}

void Component::OnLateUpdate() {
    idleSteps_ |= Lifecycle::BitOf(Lifecycle::kLateUpdate);
}

}  // namespace engine

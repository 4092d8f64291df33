/*
 * Keeps actions until their game time comes. Add and Cancel only mark the list, while RunDue calls
 * what is due and then drops the entries whose owner is empty.
 */
#include "engine/scene/timed_calls.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

void TimedCalls::Add(Component& owner, float seconds, std::optional<float> period, std::function<void()> action,
                     std::string_view name) {
    const World::Clocks& clocks = World::Current().GetClocks();
    calls_.push_back(std::make_unique<Call>(
        Call{&owner, std::string(name), std::move(action), clocks.game + seconds, period, clocks.frame}));
}

void TimedCalls::Cancel(const Component& owner, std::string_view name) {
    for (const auto& call : calls_) {
        // The entry stays until RunDue sweeps, so an action may cancel calls while that loop is
        // running.
        if (call->Matches(owner, name)) call->owner = nullptr;
    }
}

bool TimedCalls::Has(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls_, [&](const auto& call) { return call->Matches(owner, name); });
}

void TimedCalls::RunDue() {
    const World::Clocks& clocks = World::Current().GetClocks();
    for (size_t i = 0; i < calls_.size(); ++i) {  // A call may add to the list.
        Call& call = *calls_[i];
        if (!call.owner || call.due > clocks.game || call.frameAdded == clocks.frame) continue;
        if (call.period) {
            // Missed periods are not made up: due at 1.0 with period 0.1 and game time 1.35, it
            // runs once and is next due at 1.35.
            call.due = std::max(call.due + *call.period, clocks.game);
        } else {
            call.owner = nullptr;
        }
        Guarded("a timed call", call.action);
    }
    std::erase_if(calls_, [](const auto& call) { return !call->owner; });
}

}  // namespace engine

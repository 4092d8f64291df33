/*
 * Plays the states of a graph as a list of visits, newest last, in which fading visits lie over
 * older ones. Advance takes a due transition, moves each visit on, gathers the events passed and
 * drops the visits that are fully covered. Parameter values steer both the transitions and the mix
 * of clips, which in turn sets how fast a state plays.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>

namespace engine {
namespace {

/// Fades that keep interrupting one another must not pile up.
constexpr size_t kMaxVisits = 6;

}  // namespace

StateMachine::StateMachine(const AnimatorGraph& graph) : graph_(graph), values_(graph.parameters.size()) {
    Enter(graph.start, 0);
}

// Without a fade the visit starts at weight 1, so the older ones are dropped at once. When the
// list is full the oldest goes, and the next becomes the base at full weight.
void StateMachine::Enter(int state, float fadeSeconds) {
    if (visits_.size() == kMaxVisits) visits_.erase(visits_.begin());
    visits_.push_back({&graph_.states[state], fadeSeconds, fadeSeconds > 0 ? 0.0f : 1.0f});
    DropHiddenVisits();
}

StateMachine::Events StateMachine::Advance(float seconds) {
    if (const AnimatorGraph::Transition* transition = DueTransition()) Take(*transition);
    Events passed;
    for (Visit& visit : visits_) Play(visit, seconds, passed);
    DropHiddenVisits();
    return passed;
}

const AnimatorGraph::Transition* StateMachine::DueTransition() const {
    const AnimatorGraph::State* state = visits_.back().state;
    for (const AnimatorGraph::Transition& transition : graph_.anyState) {
        // Without a trigger to use up, a condition that stays true would enter the same state
        // again on each advance.
        if ((transition.takesTrigger || &graph_.states[transition.to] != state) && IsDue(transition))
            return &transition;
    }
    for (const AnimatorGraph::Transition& transition : state->transitions) {
        if (IsDue(transition)) return &transition;
    }
    return nullptr;
}

// Progress is not wrapped, so a loop stays due once it has passed the exit time. No conditions
// count as met.
bool StateMachine::IsDue(const AnimatorGraph::Transition& transition) const {
    return visits_.back().progress >= transition.exitTime &&
           std::ranges::all_of(transition.conditions, [this](const AnimatorGraph::Condition& condition) {
               return condition.holds(values_[condition.parameter], condition.operand);
           });
}

void StateMachine::Take(const AnimatorGraph::Transition& transition) {
    // Only the triggers of the transition taken are reset; others stay set.
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
        if (graph_.parameters[condition.parameter].kind == ParameterKind::Trigger) values_[condition.parameter] = 0;
    }
    Enter(transition.to, transition.duration);
}

void StateMachine::Play(Visit& visit, float seconds, Events& passed) const {
    const AnimatorGraph::State& state = *visit.state;
    if (visit.weight < 1) visit.weight = std::min(visit.weight + seconds / visit.fadeSeconds, 1.0f);
    // Progress counts in passes: 0.2 s of a mix 0.8 s long adds 0.25.
    visit.progressBefore = std::exchange(visit.progress, visit.progress + seconds / MixOf(state).Length());

    const bool begun = std::exchange(visit.begun, true);
    const double lastPass = state.loop ? std::floor(visit.progress) : 0;
    for (double pass = std::floor(visit.progressBefore); pass <= lastPass; ++pass) {
        for (const AnimatorGraph::Event& event : state.events) {
            const double due = pass + event.progress;
            // The open lower bound sends an event once, and `begun` lets in one at 0. In a loop
            // going from 0.9 to 2.1, an event at 0.5 is due at 1.5 only.
            if ((due > visit.progressBefore || !begun) && due <= visit.progress) passed.push_back(&event);
        }
    }
}

// Needs at least one visit. Weights 1, 1, 0.4 become 1, 0.4.
void StateMachine::DropHiddenVisits() {
    size_t first = visits_.size() - 1;
    while (first > 0 && visits_[first].weight < 1) --first;
    visits_.erase(visits_.begin(), visits_.begin() + first);
    visits_.front().weight = 1;
}

// Clips must be in rising order of `at`. With places 0, 2 and 6, a value of 3 gives the last two,
// 0.25 of the way.
StateMachine::Mix StateMachine::MixOf(const AnimatorGraph::State& state) const {
    const auto& clips = state.clips;
    if (clips.size() == 1) return {&clips[0], &clips[0]};
    const float value = values_[state.blendBy];
    size_t high = 1;
    while (high + 1 < clips.size() && clips[high].at <= value) ++high;
    return {&clips[high - 1], &clips[high], InverseLerp(clips[high - 1].at, clips[high].at, value)};
}

}  // namespace engine

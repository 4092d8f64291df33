#pragma once

#include <span>
#include <vector>

#include "engine/animation/animator_graph.h"

namespace engine {

/// Where one animator is in its graph. It knows nothing of bones.
class StateMachine {
public:
    /// One visit to a state.
    struct Visit {
        const AnimatorGraph::State* state = nullptr;
        float fadeSeconds = 0;
        float weight = 1;           ///< How far it has faded in over the visits before it.
        double progress = 0;        ///< 1 is once through.
        double progressBefore = 0;  ///< The last advance.
        bool begun = false;
    };

    /// The two clips of a state that its parameter lies between.
    struct Mix {
        const AnimatorGraph::Clip* low;
        const AnimatorGraph::Clip* high;
        float towardsHigh = 0;

        float Length() const { return Lerp(low->length, high->length, towardsHigh); }
    };

    using Events = std::vector<const AnimatorGraph::Event*>;

    /// The graph must outlive it.
    explicit StateMachine(const AnimatorGraph& graph);

    /// Booleans and triggers are 0 or 1.
    float Get(int parameter) const { return values_[parameter]; }
    void Set(int parameter, float value) { values_[parameter] = value; }

    void Enter(int state, float fadeSeconds);
    /// Takes at most one transition, plays on, and returns the events that it passed.
    Events Advance(float seconds);

    /// Oldest first, and never empty.
    std::span<const Visit> Visits() const { return visits_; }
    bool IsFading() const { return visits_.size() > 1; }
    /// During a fade, the visit that is being left.
    const Visit& Current() const { return visits_[visits_.size() - (IsFading() ? 2 : 1)]; }
    Mix MixOf(const AnimatorGraph::State& state) const;

private:
    const AnimatorGraph::Transition* DueTransition() const;
    bool IsDue(const AnimatorGraph::Transition& transition) const;
    void Take(const AnimatorGraph::Transition& transition);
    void Play(Visit& visit, float seconds, Events& passed) const;
    void DropHiddenVisits();

    const AnimatorGraph& graph_;
    std::vector<float> values_;
    std::vector<Visit> visits_;
};

}  // namespace engine

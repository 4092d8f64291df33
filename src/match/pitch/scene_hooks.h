/*
 * The components hold no match state: a handler only turns the event it hears into a scene event,
 * and the scene file decides what that sets off.
 */
#pragma once

// Components through which a scene file attaches effects to the moments of a match.

#include "app/common.h"
#include "engine/scene/scene_event.h"

namespace strivix {

// Listens to one side's goals only, so a scene that marks the goals of both needs two of these.
class OnGoalEventListener final : public Component {
public:
    ENGINE_NESTED_ENUM(GoalScorer, Player, IA)

    void OnGoal() { goalEvent.Raise(); }

    void Describe(Description& description) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Event<int, int>* Source() const;

    GoalScorer goalScorer = GoalScorer::Player;
    SceneEvent<> goalEvent;
};

class OnMatchEndEventListener final : public Component {
public:
    void Describe(Description& description) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    // True raises the victory event and false the defeat event, never both.
    void EndGame(bool state) { (state ? victoryEvent : defeatEvent).Raise(); }
    void ResetParticles();

    SceneEvent<> victoryEvent, defeatEvent;
    SceneEvent<> victoryEventStop, defeatEventStop;  ///< When bought time reopens the match.
};

// Raises its event whenever the timer reports a start, not just the first time.
class OnMatchStartEventListener final : public Component {
public:
    void Describe(Description& description) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void StartGame() { startEvent.Raise(); }

    SceneEvent<> startEvent;
};

}  // namespace strivix

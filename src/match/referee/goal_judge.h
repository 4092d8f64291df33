#pragma once

#include "app/common.h"

namespace strivix {

class GameController;

/// Decides whether a ball that enters a goal counts, and what follows. A goal is live from a kick-off to the next stop.
class GoalJudge final : public Tracked {
public:
    explicit GoalJudge(GameController& game) : game(game) {}

    void ListenToEvents();
    void DisableEvents();

    void SetGoals(bool enabled);
    bool areGoalsActive() const;
    bool DidAIMakeLastGoal() const { return didAImakeLastGoal; }

private:
    void OnGoalEntered(Ref<Collider> goal, Ref<Collider> other);
    void OnPlayerGoal();
    void OnAIGoal();
    void OnAIHasScoredGoal();

    bool IsStrayPassInto(Ref<Object> goal) const;
    bool ShotMeetsLevelRule() const;
    void Award(bool endsMatch);
    void Disallow(std::string_view tipKey = {});

    GameController& game;
    bool didAImakeLastGoal = false;
};

}  // namespace strivix

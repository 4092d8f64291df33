#pragma once

#include "app/common.h"

namespace strivix {

/// The score and the clock.
class UiHudView final : public Component {
public:
    /// An online match shows its length only once both players are there.
    void StartNetworkGame() { ShowWholeTime(); }
    void OnPlayerGoal(int playerGoals, int aiCount);
    void OnAIGoal(int aiGoals, int playerCount);
    /// `aTime` is the seconds played.
    void ReceiveCurrentGameTime(float aTime);
    /// Time bought after a loss is on the clock from the moment it is bought, not only from its kick-off.
    void ShowTimeLeft(int seconds);

    void Describe(Description& description) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void ShowWholeTime();

    void OnExtraTime();
    void OnGameEnded(bool won);

    Ref<Label> playerGoalCount, aiGoalCount, gameTimer;
    Ref<Object> extraTime;  ///< Says so under the clock from the start of extra time to the end of the match.
    bool isPvpGame = false;
};

}  // namespace strivix

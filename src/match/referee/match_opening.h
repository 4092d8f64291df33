#pragma once

#include "app/common.h"

namespace strivix {

class GameController;

/// From the built match to its first kick-off: the screen, the level's objective, the narrative and the countdown.
class MatchOpening final : public Tracked {
public:
    explicit MatchOpening(GameController& game) : game(game) {}

    Routine Open();
    /// Lifts the match's own cover.
    void FadeOut(float delay);
    /// Puts a keeper, for the whole match, in the goal that the user attacks.
    void PostGoalkeeper();

private:
    void ConsumeContracts() const;
    void OpenScreen();
    void ClearScreenForBeginner();
    void UpdateGameObjective();
    void ShowHeadStart();
    void ApplyTutorialLogic();
    void SendOpponentOff();
    void DisableAIShadow();
    void OnScreenShown();
    void InitializeNarativePopup();
    void StartCountDown();

    GameController& game;
};

}  // namespace strivix

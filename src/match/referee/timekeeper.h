#pragma once

#include "app/common.h"

namespace strivix {

class GameController;

/// Starts and stops play: the kick-offs, half time, extra time, and the fade behind which everybody goes back.
class Timekeeper final : public Tracked {
public:
    explicit Timekeeper(GameController& game) : game(game) {}

    void ListenToEvents();
    void DisableEvents();

    /// The first of the match.
    void KickOff();
    void ResetGame(bool isFadeReset, bool shouldPerfromSwitch);
    void OnTimeOver();
    void AddExtraTimeByUser(int extraSeconds);

private:
    void OnHalfTimeReached();
    void OnLastFewSecondsLeft();
    void SwapSides();

    bool MayPlay() const;
    void BeginGame();
    void StartBoughtTime(int seconds);
    void LetPlayRun();

    void Fade();
    void OnScreenCovered();
    void OnScreenUncovered();
    void Resume();

    GameController& game;
    std::optional<int> _extraTimeByUser;  ///< Seconds that were bought, until the next kick-off.
};

}  // namespace strivix

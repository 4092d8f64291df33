/*
 * Detaches the handlers of the listed events in one go; the events are static, so handlers would
 * otherwise stay on from match to match.
 */
#include "players/game_play_events.h"

namespace strivix {

void GamePlayEvents::resetActions() {
    const auto clear = [](auto&... events) { (events.Clear(), ...); };
    clear(onShoot, onDribble, onBallRelease, onShootButtonClick, onGamePlayButtonClick, onBoostStatusChange,
          OnPlayerStateChange, onPlayerRotating, startGame, beginGame, pauseGame, resetGame, endGame, onPlayerGoal,
          onAIGoal, onExtraTimeStart, onTimerStarted, currentGameTime, halfTimeReached, timeOver);
}

}  // namespace strivix

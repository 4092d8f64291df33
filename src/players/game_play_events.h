#pragma once

#include "app/common.h"
#include "players/game_play_enums.h"

namespace strivix {

class PlayerBase;

using GameplayEvent = Event<>;
using GameplayEventBoolean = Event<bool>;
using GameplayEventTwoBoolean = Event<bool, bool>;
using GameplayEventPlayer = Event<Ref<PlayerBase>>;
using CharacterStateEvent = Event<PlayerState>;

/// How the parts of a match tell each other what happened. The events outlive scenes.
struct GamePlayEvents {
    // ---- The ball
    static inline Event<Vec3, bool, bool> onShoot;     ///< (force, normalShoot, isPlayer); passes too.
    static inline Event<bool, Ref<Object>> onDribble;  ///< (enabled, footPos)
    static inline Event<bool> onBallRelease;           ///< (forceRelease)

    // ---- The controls
    static inline Event<ShotType> onShootButtonClick;
    static inline Event<ButtonType> onGamePlayButtonClick;
    static inline Event<bool, bool> onBoostStatusChange;  ///< (status, completed); completed means it ran out.
    static inline Event<> ArcfilledSpeedBooster;
    static inline Event<> ArcfilledSpecialPower;

    // ---- The characters
    static inline Event<Ref<PlayerBase>, Ref<PlayerBase>> playerSwitchHappened;  ///< (from, to)
    static inline Event<PlayerState> OnPlayerStateChange;                        ///< The earlier characters only.
    static inline Event<> onPlayerRotating;

    // ---- The match
    static inline Event<> startGame;  ///< At every kick-off.
    static inline Event<Ref<Object>> beginGame;
    static inline Event<> pauseGame;
    static inline Event<> resetGame;
    static inline Event<bool> endGame;           ///< (winState)
    static inline Event<int, int> onPlayerGoal;  ///< (user's goals, opponent's goals)
    static inline Event<int, int> onAIGoal;      ///< (opponent's goals, user's goals)
    static inline Event<> onExtraTimeStart;
    static inline Event<> onExtraTimeByUser;

    // ---- The clock
    static inline Event<> onTimerStarted;
    static inline Event<float> currentGameTime;  ///< Seconds played.
    static inline Event<> halfTimeReached;
    static inline Event<> lastFewSec;
    static inline Event<> timeOver;

    /// Drops the handlers of all but the two arcs, `lastFewSec`, `playerSwitchHappened` and `onExtraTimeByUser`.
    static void resetActions();
};

}  // namespace strivix

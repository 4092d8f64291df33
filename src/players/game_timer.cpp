/*
 * Runs the match clock as a routine that adds a step, announces the new time and then waits as
 * long as the step lasts. Pausing leaves the routine alive and makes it idle frame by frame, so
 * resuming carries on from the same time.
 */
#include "players/game_timer.h"

#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "players/game_play_events.h"

namespace strivix {

namespace {

constexpr float kLastSeconds = 10;

}  // namespace

ENGINE_COMPONENT(GameTimer);

void GameTimer::StartGameTimer(float _totalTime, bool isExtraTimeByUser) {
    totalTime = _totalTime;
    if (isExtraTimeByUser) extraTimeByUser = _totalTime;
    XDebug::Log(Format("[Timer]: Beginning game timer for <color=white><b>{0}</b></color>", totalTime), Mask::Game);
    // Two counts at once would both advance timePos, and the clock would run at double speed.
    StopAllRoutines();
    StartRoutine(Count());
}

void GameTimer::PauseGameTimer() {
    XDebug::Log("[Timer]: Paused timer", Mask::Game);
    paused = true;
}

void GameTimer::ResumeGameTimer() {
    XDebug::Log("[Timer]: Resumed timer", Mask::Game);
    paused = false;
}

void GameTimer::SetTimeOffset(float offsetTime) {
    XDebug::Log(Format("TODO - Network Time Offset: {0}", offsetTime), Mask::Networking);
}

Routine GameTimer::Count() {
    reportedHalfTime = false;
    timesUp = false;
    GamePlayEvents::onTimerStarted.Raise();
    timePos = 0;
    while (timePos < totalTime) {
        if (paused) {
            co_await NextFrame();
            continue;
        }
        Step();
        co_await Seconds(kStep);
    }
    GamePlayEvents::timeOver.Raise();
}

void GameTimer::Step() {
    timePos += kStep;
    // In a match of 90 seconds half time comes at 45, and the last seconds at 80.25, the first
    // step past 80. The second waits for the first, so bought time gets neither.
    if (timePos / totalTime >= 0.5f && !reportedHalfTime && extraTimeByUser == 0) {
        reportedHalfTime = true;
        XDebug::Log("[Timer]: Half time reached", Mask::Game);
        GamePlayEvents::halfTimeReached.Raise();
    } else if (timePos > totalTime - kLastSeconds && reportedHalfTime && !timesUp) {
        timesUp = true;
        XDebug::Log("[Timer]: Last few seconds", Mask::Game);
        GamePlayEvents::lastFewSec.Raise();
    }
    GamePlayEvents::currentGameTime.Raise(timePos);
}

}  // namespace strivix

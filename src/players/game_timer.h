#pragma once

#include "app/common.h"

namespace strivix {

/// The match clock. It counts up in steps, the first at once, and announces its progress on GamePlayEvents.
class GameTimer final : public Component {
public:
    static constexpr float kStep = 0.75f;  ///< Seconds.

    /// Abandons a running count. Time that the user bought has no half time and no last seconds.
    void StartGameTimer(float _totalTime, bool isExtraTimeByUser = false);
    void PauseGameTimer();
    void ResumeGameTimer();
    /// The next step goes on from here.
    void SyncGameTimer(float _timePos) { timePos = _timePos; }
    void SetTimeOffset(float offsetTime);

    int GetTimeLeft() const { return RoundToInt(totalTime - timePos); }
    float GetTimePos() const { return timePos; }

    /// Whether the last seconds have been announced.
    bool TimesUp() const { return timesUp; }
    void SetTimesUp(bool value) { timesUp = value; }
    /// The length of bought time. It stays until it is set to 0.
    float ExtraTimeByUser() const { return extraTimeByUser; }
    void SetExtraTimeByUser(float seconds) { extraTimeByUser = seconds; }

private:
    Routine Count();
    void Step();

    float timePos = 0;
    float totalTime = 0;
    float extraTimeByUser = 0;
    bool paused = false;
    bool reportedHalfTime = false;
    bool timesUp = false;
};

}  // namespace strivix

#pragma once

#include <string>

#include "engine/tween/tween.h"

namespace engine {

/// What a Tween handle refers to: a play head that moves over laps of equal length and tells the callbacks where it
/// has got to. Subclasses show a place within a lap. By itself it shows nothing, which makes it a delay.
struct TweenState {
    /// The position before anything has happened. At 0, whatever takes no time has already happened.
    static constexpr double kBeforeStart = -1;

    enum class Notify { Yes, No };

    /// It ends with `subject`, the thing that it changes.
    TweenState(Lifetime subject, double seconds);
    virtual ~TweenState() = default;

    bool IsAlive() const { return !killed_ && subject_.Alive() && target.Alive(); }
    bool IsPlaying() const { return playing_ && IsAlive(); }
    /// Seconds over all laps; infinite when it loops for ever.
    double Length() const;
    double Position() const { return position_; }
    /// The position that the head really takes when sent to `seconds`.
    double Snap(double seconds) const;

    /// One frame's worth of playing.
    void Advance(double seconds);
    void MoveTo(double seconds, Notify notify);

    /// Part of the way, it tells whatever it moved.
    void Kill();
    void Complete();
    void Pause() { playing_ = false; }
    void Play() { playing_ = backwards || !IsAtEnd(); }
    void Rewind();
    /// Kills it and lets go of its functions, which may hold its own handle. Never call it from inside one of them.
    virtual void Release();

    std::string id;
    Lifetime target = Lifetime::Forever();
    Ease ease = Ease::Unset;
    Curve curve;  ///< Takes the place of the ease when it has points.
    double delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    float timeScale = 1;
    bool relative = false;
    bool speedBased = false;
    bool unscaled = false;
    bool keepAlive = false;
    bool backwards = false;
    bool nested = false;  ///< A sequence moves its head.
    Action onStart, onUpdate, onLoop, onComplete, onRewind, onKill;

protected:
    /// Reads the start values. It may change `duration_`.
    virtual void Begin() {}
    /// `progress` is 0..1 or kBeforeStart.
    virtual void Show(double progress, Notify notify) {}
    /// Killed after it began and before its end.
    virtual void Stopped();

    float Eased(double progress) const;
    int Lap() const { return lap_; }

    double duration_;  ///< Of one lap.
    /// Counts the moves of the head, so that a move can tell that a callback has overtaken it with another.
    unsigned moves_ = 0;

private:
    bool IsAtEnd() const { return position_ >= Length(); }
    int LapAt(double position) const;
    void Start();
    void ShowInLap(double progress, Notify notify);
    void CrossIntoLap(int lap);
    void Finish();

    Lifetime subject_;
    double position_ = kBeforeStart;
    double waited_ = 0;
    int lap_ = 0;
    bool begun_ = false;
    bool playing_ = true;
    bool killed_ = false;
};

}  // namespace engine

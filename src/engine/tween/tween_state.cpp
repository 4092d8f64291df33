/*
 * Moves a tween's head and works out what to show and which callbacks to run. Advance turns frame
 * time into a position once the delay is over, MoveTo takes the head there lap by lap, and Finish
 * ends the tween when it arrives. Callbacks run in the middle of this and may move or kill the
 * same tween, so the steps after them first check whether to go on.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// Seconds. Sixty frames of a sixtieth must add up to a second, whichever way they were rounded.
constexpr double kSlack = 1e-5;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

void Call(const Action& action) {
    Guarded("a tween's callback", action);
}

}  // namespace

TweenState::TweenState(Lifetime subject, double seconds) : duration_(seconds > 0 ? seconds : 0), subject_(subject) {}

double TweenState::Length() const {
    if (duration_ <= kSlack) return 0;
    return loops == Tween::kForever ? kInfinity : duration_ * loops;
}

double TweenState::Snap(double seconds) const {
    if (seconds < -kSlack) return kBeforeStart;
    return seconds >= Length() - kSlack ? Length() : std::max(seconds, 0.0);
}

void TweenState::Advance(double seconds) {
    seconds *= std::max(timeScale, 0.0f);
    const double from = std::max(position_, 0.0);
    if (backwards) {
        if (from - seconds > kSlack) return MoveTo(from - seconds, Notify::Yes);
        MoveTo(kBeforeStart, Notify::Yes);
        if (!IsAlive() || position_ != kBeforeStart) return;
        playing_ = false;
        return Call(onRewind);
    }
    const double wait = std::clamp(delay - waited_, 0.0, seconds);
    waited_ += wait;
    // What the delay leaves of the frame is played: with 0.01 of the delay to go, a frame of 0.02
    // moves the head by 0.01. A frame of no time moves only a head that is still before the start.
    if (waited_ >= delay - kSlack && (seconds > 0 || position_ == kBeforeStart)) {
        MoveTo(from + seconds - wait, Notify::Yes);
    }
}

void TweenState::MoveTo(double seconds, Notify notify) {
    if (!IsAlive() || (!begun_ && Snap(seconds) == kBeforeStart)) return;
    // A move made inside a callback raises `moves_` again, which makes this one stop.
    const unsigned move = ++moves_;
    const auto overtaken = [&] { return moves_ != move || !IsAlive(); };
    const auto tell = [&](const Action& action) {
        if (notify == Notify::Yes && !overtaken()) Call(action);
    };

    if (!begun_) Start();
    // Snapped again after Start, since Begin may have changed the duration.
    const double position = Snap(seconds);
    for (const int lap = LapAt(position); lap != lap_ && !overtaken();) {
        const bool onwards = lap > lap_;
        ShowInLap(onwards ? 1 : kBeforeStart, notify);
        if (overtaken()) return;
        CrossIntoLap(onwards ? lap_ + 1 : lap_ - 1);
        tell(onLoop);
    }
    if (overtaken()) return;

    position_ = position;
    const bool inside = position != kBeforeStart && !IsAtEnd();
    ShowInLap(inside ? std::clamp(position / duration_ - lap_, 0.0, 1.0) : IsAtEnd() ? 1 : kBeforeStart, notify);
    tell(onUpdate);
    if (!IsAtEnd()) return;
    // The loop above tells only of laps that were left for another, so playing 3 laps gives two
    // calls there and the third here.
    tell(onLoop);
    if (notify == Notify::Yes && !overtaken()) Finish();
}

void TweenState::Kill() {
    if (std::exchange(killed_, true) || !begun_ || IsAtEnd()) return;
    Stopped();
}

void TweenState::Stopped() {
    Call(onKill);
}

void TweenState::Complete() {
    if (loops == Tween::kForever || IsAtEnd()) return;
    backwards = false;
    waited_ = delay;
    MoveTo(kInfinity, Notify::Yes);
}

void TweenState::Rewind() {
    // `begun_` stays set, so playing again neither reads the start values nor calls `onStart` a
    // second time.
    MoveTo(kBeforeStart, Notify::No);
    waited_ = 0;
    backwards = false;
    playing_ = false;
}

void TweenState::Release() {
    killed_ = true;  // Quietly: what it moved is going too, or was told already.
    onStart = onUpdate = onLoop = onComplete = onRewind = onKill = nullptr;
}

float TweenState::Eased(double progress) const {
    const float t = Clamp01(static_cast<float>(progress));
    return curve.points.empty() ? Evaluate(ease, t) : curve.Evaluate(t * curve.points.back().x);
}

int TweenState::LapAt(double position) const {
    if (Length() == 0 || position <= 0) return 0;
    const int last = loops == Tween::kForever ? std::numeric_limits<int>::max() : loops - 1;
    // The very end still belongs to the last lap: with 3 laps of 2 seconds, position 4 is in lap
    // 2, and so is 6.
    return position >= Length() ? last : std::min(FloorToInt((position + kSlack) / duration_), last);
}

void TweenState::Start() {
    begun_ = true;
    if (!Guarded("a tween's start", [this] { Begin(); })) return Kill();
    Call(onStart);
}

void TweenState::ShowInLap(double progress, Notify notify) {
    const bool returning = loop == Loop::Yoyo && lap_ % 2 == 1;
    // On a returning lap 0.25 shows 0.75, and the ends change places: 1 becomes kBeforeStart, and
    // kBeforeStart becomes 1.
    if (returning) progress = progress >= 1 ? kBeforeStart : std::min(1 - progress, 1.0);
    Guarded("a tween", [&] { Show(progress, notify); });
}

void TweenState::CrossIntoLap(int lap) {
    const bool onwards = lap > lap_;
    position_ = std::max(lap, lap_) * duration_;
    lap_ = lap;
    if (loop != Loop::Yoyo) ShowInLap(onwards ? kBeforeStart : 1, Notify::No);
}

void TweenState::Finish() {
    playing_ = false;
    Call(onComplete);
    // `onComplete` may have played or rewound the tween, which must then stay alive.
    const bool restarted = playing_ || !IsAtEnd();
    if (!restarted && !keepAlive && !nested) Kill();
}

}  // namespace engine

/*
 * Passes what is asked of a handle on to the state that it shares with its copies. Setters go
 * through `Set`, which writes one field and returns another handle to the same state, so calls can
 * be chained and earlier copies see the change. Commands go through `Do`. Both drop the request
 * when the state is null or no longer alive, while the queries at the end check for null
 * themselves.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/tween_state.h"

namespace engine {
namespace {

template <class Field, class Value>
Tween Set(const std::shared_ptr<TweenState>& state, Field TweenState::* field, Value value) {
    if (state && state->IsAlive()) (*state).*field = std::move(value);
    return Tween(state);
}

/// The state is taken by value: a callback may overwrite the handle that it came from.
void Do(std::shared_ptr<TweenState> state, void (TweenState::*command)()) {  // NOLINT(performance-*)
    if (state && state->IsAlive()) ((*state).*command)();
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    // The curve is emptied as well, because `Eased` ignores the ease for as long as the curve has
    // points.
    Set(state_, &TweenState::curve, Curve());
    return Set(state_, &TweenState::ease, ease);
}

Tween Tween::SetEase(Curve curve) const {
    return Set(state_, &TweenState::curve, std::move(curve));
}

Tween Tween::SetDelay(float seconds) const {
    return Set(state_, &TweenState::delay, seconds > 0 ? seconds : 0);
}

Tween Tween::SetId(std::string id) const {
    return Set(state_, &TweenState::id, std::move(id));
}

Tween Tween::SetTarget(Owner target) const {
    // From here on the tween ends when either this lifetime or that of its subject does.
    return Set(state_, &TweenState::target, target.GetLifetime());
}

Tween Tween::SetLoops(int count, Loop loop) const {
    Set(state_, &TweenState::loop, loop);
    // A negative count becomes `kForever` and 0 becomes 1, so -5 loops for ever and 0 plays once.
    return Set(state_, &TweenState::loops, count < 0 ? kForever : std::max(count, 1));
}

Tween Tween::SetRelative() const {
    return Set(state_, &TweenState::relative, true);
}

Tween Tween::SetSpeedBased() const {
    return Set(state_, &TweenState::speedBased, true);
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return Set(state_, &TweenState::unscaled, unscaled);
}

Tween Tween::SetTimeScale(float scale) const {
    return Set(state_, &TweenState::timeScale, scale);
}

Tween Tween::KeepAlive() const {
    return Set(state_, &TweenState::keepAlive, true);
}

Tween Tween::OnStart(Action action) const {
    return Set(state_, &TweenState::onStart, std::move(action));
}

Tween Tween::OnUpdate(Action action) const {
    return Set(state_, &TweenState::onUpdate, std::move(action));
}

Tween Tween::OnLoop(Action action) const {
    return Set(state_, &TweenState::onLoop, std::move(action));
}

Tween Tween::OnComplete(Action action) const {
    return Set(state_, &TweenState::onComplete, std::move(action));
}

Tween Tween::OnRewind(Action action) const {
    return Set(state_, &TweenState::onRewind, std::move(action));
}

Tween Tween::OnKill(Action action) const {
    return Set(state_, &TweenState::onKill, std::move(action));
}

void Tween::Kill() const {
    Do(state_, &TweenState::Kill);
}

void Tween::Complete() const {
    Do(state_, &TweenState::Complete);
}

void Tween::Pause() const {
    Do(state_, &TweenState::Pause);
}

void Tween::Play() const {
    Do(state_, &TweenState::Play);
}

void Tween::PlayForwards() const {
    // The direction is set before Play, which looks at it: a tween at its end starts only when it
    // is to run backwards.
    Set(state_, &TweenState::backwards, false).Play();
}

void Tween::PlayBackwards() const {
    Set(state_, &TweenState::backwards, true).Play();
}

void Tween::Rewind() const {
    Do(state_, &TweenState::Rewind);
}

void Tween::Restart() const {
    // Rewind pauses the tween and makes its delay due again, so Play has to come second.
    Rewind();
    Play();
}

bool Tween::IsAlive() const {
    return state_ && state_->IsAlive();
}

bool Tween::IsPlaying() const {
    return state_ && state_->IsPlaying();
}

float Tween::Elapsed() const {
    // Before the start the position is -1, which is reported as 0.
    return state_ ? static_cast<float>(std::max(state_->Position(), 0.0)) : 0;
}

float Tween::TimeScale() const {
    return state_ ? state_->timeScale : 1;
}

}  // namespace engine

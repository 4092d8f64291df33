#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine {

struct TweenState;

enum class Loop { Restart, Yoyo, Incremental };

/// How a rotation gets to its angles.
enum class Turn {
    Shortest,
    Beyond360,  ///< Through every degree between the start and end angles.
    LocalAdd,   ///< By the angles, about the object's own axes.
};

/// A handle to a change over time. A tween never advances inside the call that makes it, reads its start value at
/// its first update, and ends silently with its target. Every method is harmless on an empty or ended tween.
///
///     Tweens::Move(ball, spot, 0.2f).SetEase(Ease::Linear).SetId("dribble").OnComplete({this, &Ball::Swing});
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetId(std::string id) const;
    Tween SetTarget(Owner target) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// The end value is added to the start value.
    Tween SetRelative() const;
    /// The duration is a speed, in units a second.
    Tween SetSpeedBased() const;
    Tween SetUnscaled(bool unscaled = true) const;
    Tween SetTimeScale(float scale) const;
    /// It stays after completing, so that it can be restarted or played backwards.
    Tween KeepAlive() const;

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    /// After each loop, the last included.
    Tween OnLoop(Action action) const;
    Tween OnComplete(Action action) const;
    /// When playing backwards reaches the start.
    Tween OnRewind(Action action) const;
    /// When it is killed part of the way, alone or with a sequence that holds it: whatever it left in motion can stop.
    Tween OnKill(Action action) const;

    /// Never runs the completion.
    void Kill() const;
    /// Jumps to the end and runs the completion at once. A tween that loops for ever has no end, and goes on.
    void Complete() const;
    void Pause() const;
    void Play() const;
    void PlayForwards() const;
    void PlayBackwards() const;
    /// Jumps to the start values and pauses, calling nothing.
    void Rewind() const;
    void Restart() const;

    /// Whether the handle holds a tween at all, ended or not.
    explicit operator bool() const { return state_ != nullptr; }
    bool IsAlive() const;
    bool IsPlaying() const;
    /// Seconds played, still known after it has ended.
    float Elapsed() const;
    float TimeScale() const;

protected:
    friend class Sequence;

    std::shared_ptr<TweenState> state_;
};

/// Tweens on one time line, itself a tween. A tween that is added belongs to the sequence from then on:
/// set it up first. It cannot be speed-based or loop for ever, and ids and targets no longer find it. If its target
/// dies, the sequence goes on without it. Completing a sequence runs the callbacks that are still ahead.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence Append(Tween tween) const;
    /// Starts together with the last one appended.
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(float atSeconds, Action action) const;
};

namespace Tweens {

Sequence MakeSequence();
/// Runs `action` after some game time.
Tween Delay(float seconds, Action action);
/// Hands `apply` each value on the way; it ends with `apply`'s owner.
Tween Value(float from, float to, float seconds, Callback<float> apply);

/// Any property of `target`, for T of float, Vec2, Vec3 or Color. The two functions run only while it lives.
template <class T>
Tween Property(Owner target, std::function<T()> get, std::function<void(T)> set, T to, float seconds);

Tween Move(Ref<Object> object, Vec3 to, float seconds);
Tween MoveLocal(Ref<Object> object, Vec3 to, float seconds);
/// One axis (0 is x, 1 y, 2 z), leaving the others free.
Tween MoveAxis(Ref<Object> object, int axis, float to, float seconds);
Tween MoveLocalAxis(Ref<Object> object, int axis, float to, float seconds);
Tween Rotate(Ref<Object> object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween Rotate(Ref<Object> object, Quat to, float seconds);
Tween RotateLocal(Ref<Object> object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween Scale(Ref<Object> object, Vec3 to, float seconds);
Tween Scale(Ref<Object> object, float to, float seconds);

struct Shake {
    Vec3 strength{1};
    int vibrato = 10;       ///< Swings a second.
    float randomness = 90;  ///< Degrees by which each swing may stray from the opposite of the last.
    bool fadeOut = true;
};
/// Each ends where it began.
Tween ShakePosition(Ref<Object> object, float seconds, Shake shake);
Tween ShakeRotation(Ref<Object> object, float seconds, Shake shake);
Tween PunchScale(Ref<Object> object, Vec3 punch, float seconds, int vibrato = 10);

// By id, by target, or all. These may be called from inside a tween's callback. A paused tween is not running.
void Kill(std::string_view id);
void Complete(std::string_view id);
void Pause(std::string_view id);
void Play(std::string_view id);
bool IsRunning(std::string_view id);
void KillOn(Owner target);
void CompleteOn(Owner target);
void PauseOn(Owner target);
void PlayOn(Owner target);
bool IsRunningOn(Owner target);
void KillAll();
void CompleteAll();
void PauseAll();
void PlayAll();

}  // namespace Tweens
}  // namespace engine

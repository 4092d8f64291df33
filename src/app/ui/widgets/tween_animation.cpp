/*
 * Plays one looping or single motion on an object. OnStart and Replay share the tween handle:
 * Replay rebuilds it from the described fields, and MakeTween picks the kind of motion.
 * TweenRestartOnEnable drives Replay from outside whenever its object is enabled.
 */
#include "app/ui/widgets/tween_animation.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(TweenAnimation);

void TweenAnimation::Describe(Description& description) {
    ENGINE_FIELDS(description, change, by, seconds, delay, ease, loop, unscaledTime);
}

void TweenAnimation::OnStart() {
    // A Replay that came before the start has already made the tween, so it is not begun twice.
    if (!tween) Replay();
}

void TweenAnimation::Replay() {
    // The offsets are relative, so the object must be back at its beginning before a new tween is
    // made; otherwise each replay would add `by` once more.
    tween.Rewind();
    tween.Kill();
    tween = MakeTween().SetEase(ease).SetDelay(delay).SetUnscaled(unscaledTime).KeepAlive();
    if (loop != Repeat::None) tween.SetLoops(Tween::kForever, loop == Repeat::Yoyo ? Loop::Yoyo : Loop::Restart);
}

Tween TweenAnimation::MakeTween() const {
    if (change == Change::Rotate) return Tweens::RotateLocal(Self(), by, seconds, Turn::LocalAdd);
    if (change == Change::Move) return Tweens::MoveLocal(Self(), by, seconds).SetRelative();
    return Tweens::Scale(Self(), by, seconds).SetRelative();
}

ENGINE_COMPONENT(TweenRestartOnEnable);

void TweenRestartOnEnable::OnEnable() {
    for (const Ref<TweenAnimation>& animation : Self()->GetAll<TweenAnimation>()) animation->Replay();
}

}  // namespace strivix

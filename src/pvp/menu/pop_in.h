#pragma once

#include "app/common.h"
#include "engine/tween/tween.h"

namespace strivix {

/// Grows an object from nothing to its full size.
inline Tween PopIn(Ref<Object> object, float seconds, Ease ease = Ease::InOutExpo) {
    Tweens::KillOn(object);
    object->SetLocalScale(Vec3(0));
    return Tweens::Scale(object, 1, seconds).SetEase(ease);
}

/// Shrinks an object to nothing, and then switches it off.
inline void PopAway(Ref<Object> object, float seconds, Ease ease) {
    Tweens::KillOn(object);
    Tweens::Scale(object, 0, seconds).SetEase(ease).OnComplete({object, [object] { object->SetActive(false); }});
}

}  // namespace strivix

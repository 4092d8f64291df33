#pragma once

#include "app/common.h"
#include "engine/tween/tween.h"

namespace strivix {

/// A motion that a template gives its object: a spin, a throb, a bob. It plays when the object starts.
class TweenAnimation : public Component {
public:
    ENGINE_NESTED_ENUM(Change, Move, Rotate, Scale)
    ENGINE_NESTED_ENUM(Repeat, None, Restart, Yoyo)

    /// Puts the object back, and plays from the beginning.
    void Replay();

    void Describe(Description& description) override;

private:
    void OnStart() override;
    Tween MakeTween() const;

    Change change = Change::Scale;
    Vec3 by{0};  ///< Added to the local position, angles or scale.
    float seconds = 1;
    float delay = 0;
    Ease ease = Ease::InOutSine;
    Repeat loop = Repeat::None;
    bool unscaledTime = true;
    Tween tween;
};

/// Replays the TweenAnimations on its object each time the object is shown.
class TweenRestartOnEnable : public Component {
private:
    void OnEnable() override;
};

}  // namespace strivix

#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

/// The way from a start value to an end value.
struct TweenPath {
    /// In the value's own units; it sets the duration of a speed-based tween.
    float distance = 0;
    /// Sets the value a fraction of the way along. Eases and incremental loops go beyond 0..1.
    std::function<void(float fraction)> apply;
};

/// Reads the start value and lays out the path from it.
using TweenPathPlanner = std::function<TweenPath(bool relative)>;

/// The tween that all others but sequences and delays are made of. `plan` runs at its first update.
Tween MakePathTween(Owner subject, float seconds, TweenPathPlanner plan);

}  // namespace engine

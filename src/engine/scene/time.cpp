/*
 * Answers questions about time from the current World's clocks, so a call made while no World
 * exists throws.
 */
#include "engine/scene/time.h"

#include "engine/core/clock.h"
#include "engine/scene/world.h"

namespace engine::Time {
namespace {

World::Clocks& Clocks() {
    return World::Current().GetClocks();
}

}  // namespace

float Now() {
    return static_cast<float>(Clocks().game);
}

float Delta() {
    return Clocks().inFixedStep ? kFixedDelta : Clocks().delta;
}

float Unscaled() {
    return static_cast<float>(Clocks().unscaled);
}

float UnscaledDelta() {
    return Clocks().unscaledDelta;
}

double Real() {
    return World::Current().GetClock().Seconds() - Clocks().realAtStart;
}

float FixedStepFraction() {
    // With game at 1.03 and fixed at 1.02 this is 0.01 / 0.02 = 0.5.
    return Clamp01(static_cast<float>(Clocks().game - Clocks().fixed) / kFixedDelta);
}

float Scale() {
    return Clocks().scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, so game time cannot run backwards.
    Clocks().scale = std::max(0.0f, scale);
}

int64_t Frame() {
    return Clocks().frame;
}

}  // namespace engine::Time

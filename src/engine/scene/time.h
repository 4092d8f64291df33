#pragma once

#include <cstdint>

/// The frame's clocks, in seconds.
namespace engine::Time {

/// The length of one fixed step.
inline constexpr float kFixedDelta = 0.02f;

/// Game time since the process began. It is scaled, and stands still at scale 0.
float Now();
/// The game time that this frame covers; kFixedDelta inside a fixed step.
float Delta();
/// The same two without the time scale.
float Unscaled();
float UnscaledDelta();
/// Real time since the process began, read now. It includes time spent suspended.
double Real();
/// How far the frame lies between the last fixed step and the next, 0..1.
float FixedStepFraction();

float Scale();
void SetScale(float scale);

int64_t Frame();

}  // namespace engine::Time

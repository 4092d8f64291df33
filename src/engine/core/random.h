#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A seeded sequence of draws that is the same on every machine (PCG32).
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0);

    /// `max` is excluded; equal bounds give that value.
    int Range(int min, int max);
    /// Both bounds are included.
    float Range(float min, float max);
    /// 0..1, both included.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    uint32_t Bits();

private:
    uint64_t state_;
};

/// The source that decides the game. The World seeds it.
RandomSource& Random();

/// The source for sound, particles and other decoration, so that drawing a frame never changes the game.
RandomSource& CosmeticRandom();

}  // namespace engine

/*
 * Steps a 64-bit state once per Bits call and builds every other draw on Bits, so results depend
 * on the seed and on the order of calls. The two process-wide sources share no state.
 */
#include "engine/core/random.h"

#include <bit>

namespace engine {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005;
constexpr uint64_t kIncrement = 1442695040888963407;

}  // namespace

RandomSource::RandomSource(uint64_t seed) : state_((seed + kIncrement) * kMultiplier + kIncrement) {}

uint32_t RandomSource::Bits() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    return std::rotr(static_cast<uint32_t>((old ^ (old >> 18)) >> 27), static_cast<int>(old >> 59));
}

int RandomSource::Range(int min, int max) {
    const uint64_t span = std::abs(int64_t{max} - min);
    // Scales 32 random bits by multiply and shift: for 0 to 10, bits of 0x80000000 give 5. The
    // span fits in 32 bits, so the product cannot overflow.
    const auto offset = static_cast<int64_t>((Bits() * span) >> 32);
    return static_cast<int>(max >= min ? min + offset : min - offset);
}

float RandomSource::Value() {
    constexpr float kLargest24Bit = (1 << 24) - 1;
    // A float holds 24 bits exactly, and dividing by the largest such value makes 1 reachable.
    return static_cast<float>(Bits() >> 8) / kLargest24Bit;
}

float RandomSource::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

Vec2 RandomSource::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Redrawing the corners of the square keeps the density even, so the number of draws used
        // varies.
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomSource& Random() {
    static RandomSource source;
    return source;
}

RandomSource& CosmeticRandom() {
    static RandomSource source(1);
    return source;
}

}  // namespace engine

/*
 * Scalar, vector and rotation helpers that give a defined result where the plain formula would
 * divide by zero or yield NaN. The overloads for floats, Vec2 and Vec3 share templates for
 * direction, shortening and damping, and the conversions to int share one saturating cast.
 * Rotations are built from AngleAxis and read back through the rotated axes. Nothing is kept
 * between calls: the damping velocity belongs to the caller.
 */
#include "engine/core/math.h"

#include <limits>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

// Clamps as a double, which holds every int exactly, because casting an out-of-range value is
// undefined. NaN is tested first, since clamping would let it through.
int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class Vector>
Vector DirectionOf(Vector vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vector{};
}

template <class Vector>
Vector Shortened(Vector vector, float maxLength) {
    return glm::length(vector) > maxLength ? DirectionOf(vector) * maxLength : vector;
}

// Solves the spring exactly for the step, so two half steps land where one whole step does, but
// for rounding. From 0 towards 10 at rest, with smoothTime 1 and deltaTime 0.5: frequency is 2,
// decay 0.368, offset and drift are both -10, so the result is 10 - 20 * 0.368 = 2.64 and velocity
// becomes 7.36.
template <class T>
T Spring(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * frequency) * deltaTime;
    velocity = (velocity - drift * frequency) * decay;
    return target + (offset + drift) * decay;
}

float DegreesOfCosine(float cosine) {
    // Rounding can carry a cosine just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    // Flooring makes negative values wrap upwards: -30 over 360 gives -30 + 360 = 330. The clamp
    // catches rounding at the ends.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float PingPong(float value, float length) {
    // For value 4 and length 3, Repeat over 6 leaves 4, which lies 1 from the peak at 3, so the
    // result is 2.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the turn is 340, which becomes -20. An exact half turn stays at 180.
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger operand, so nothing but zero itself is approximately
    // zero.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.0f, target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return glm::distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Spring(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Spring(current, target, velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 vector) {
    return DirectionOf(vector);
}

Vec3 Normalized(Vec3 vector) {
    return DirectionOf(vector);
}

Vec2 ClampLength(Vec2 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

float Angle(Vec3 from, Vec3 to) {
    const float lengths = glm::length(from) * glm::length(to);
    return lengths > 1e-15f ? DegreesOfCosine(glm::dot(from, to) / lengths) : 0;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // The cross product shows on which side of the axis the turn lies; the axis affects the sign
    // alone, not the size.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

float Angle(Quat from, Quat to) {
    const float cosine = std::abs(glm::dot(from, to));
    // The dot product is the cosine of half the angle, hence the doubling, and its sign is dropped
    // because q and -q are the same rotation. Differences below about 0.16 degrees count as 0.
    return cosine > 1 - 1e-6f ? 0 : 2 * DegreesOfCosine(cosine);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    if (level < 1e-4f) {  // Looking straight up or down, where yaw and roll are the same turn.
        radians.y = std::atan2(-right.z, right.x);
        radians.z = 0;
    }
    // Turns -90 into 270, but takes tiny negatives from rounding to 0 instead of almost 360.
    const auto wrapped = [](float angle) { return angle < -1e-4f ? angle + 360 : std::max(angle, 0.0f); };
    const Vec3 degrees = glm::degrees(radians);
    return {wrapped(degrees.x), wrapped(degrees.y), wrapped(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3{} ? kNoRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // The cross product vanishes when up is zero or parallel to forward. The substitute axis is
    // kForward unless z already points close to it, so this second product cannot vanish too.
    if (x == Vec3{}) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? kForward : kUp));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, this slerps by a third. The test for 0 prevents a
    // division by zero when maxDegrees is negative.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace engine

#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Axes: y up, +z forward, +x right. Angles are in degrees, and yaw 90 faces +x.
// GLM leaves `Vec3 v;` uninitialised: write `Vec3 v{};`.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{};
    Vec3 max{};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    void Encapsulate(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
};

struct Ray {
    Vec3 origin{};
    Vec3 direction = kForward;  ///< Of length 1.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline float Lerp(float from, float to, float t) {
    return Lerp<float>(from, to, t);
}

/// Where `value` lies between `from` and `to`, clamped to 0..1; 0 when the two are equal.
float InverseLerp(float from, float to, float value);
/// `value` wrapped into 0..length.
float Repeat(float value, float length);
/// `value` folded back and forth over 0..length.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
/// Equal but for rounding.
bool Approximately(float a, float b);

/// Halves go to the even neighbour. These three saturate, and give 0 for NaN.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// A critically damped spring that takes about `smoothTime` seconds; `velocity` is its state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// Zero for a vector too short to have a direction, where glm::normalize gives NaN.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);
Vec3 ClampLength(Vec3 vector, float maxLength);
/// The vector with y set to 0.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
inline bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

/// 0..180; 0 if either vector is zero.
float Angle(Vec3 from, Vec3 to);
/// -180..180; about kUp, positive is a turn to the right.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
float Angle(Quat from, Quat to);

/// Rolls about z, then pitches about x (positive looks down), then yaws about y.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`; no rotation if that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The short way round; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace engine

#pragma once

#include <cmath>
#include <limits>

#include "engine/core/math.h"

// Objects move in three dimensions, and the screen shows their x and y.
namespace engine {

inline Vec2 Project(const Mat4& matrix, Vec2 point) {
    return Vec2(matrix[0]) * point.x + Vec2(matrix[1]) * point.y + Vec2(matrix[3]);
}

inline Rect ProjectBounds(const Mat4& matrix, const Rect& rect) {
    const Vec2 centre = Project(matrix, rect.Center());
    const Vec2 half = rect.Size() / 2.0f;
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {centre - reach, centre + reach};
}

/// The matrix that undoes Project. If the plane is scaled to nothing or seen edge on, it sends every point far away.
inline Mat4 InverseProjection(const Mat4& matrix) {
    constexpr float kFarAway = 1e9f;
    const glm::mat2 axes(matrix);
    const bool flat = std::abs(glm::determinant(axes)) < std::numeric_limits<float>::epsilon();
    const glm::mat2 inverseAxes = flat ? glm::mat2(0) : glm::inverse(axes);
    Mat4 inverse(inverseAxes);
    inverse[3] = Vec4(flat ? Vec2(kFarAway) : inverseAxes * -Vec2(matrix[3]), 0, 1);
    return inverse;
}

}  // namespace engine

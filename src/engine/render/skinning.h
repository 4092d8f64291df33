#pragma once

#include <span>

#include "engine/render/model_data.h"

namespace engine {

/// A vertex's position or direction as the joints pose it: `point` is the position with w = 1, or a direction with
/// w = 0. Joints past the end of `joints` count for nothing.
inline Vec4 Skinned(const MeshVertex& vertex, std::span<const Mat4> joints, Vec4 point) {
    Vec4 posed(0);
    for (int i = 0; i < 4; ++i) {
        const std::size_t joint = vertex.joints[static_cast<std::size_t>(i)];
        if (vertex.weights[i] == 0 || joint >= joints.size()) continue;
        posed += joints[joint] * point * vertex.weights[i];
    }
    return posed;
}

}  // namespace engine

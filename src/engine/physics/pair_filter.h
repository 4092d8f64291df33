#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/layer.h"

namespace engine {

class Collider;

/// Names two colliders whatever their order. Keys sort by when the colliders were made.
using PairKey = std::pair<int, int>;
PairKey KeyOf(const Collider& a, const Collider& b);

/// Which colliders pass through each other.
class PairFilter {
public:
    void Ignore(const Collider& a, const Collider& b, bool ignore);
    void Ignore(Layer a, Layer b, bool ignore);
    void Forget(const Collider& collider);
    bool Allows(const Collider& a, const Collider& b) const;
    /// For colliders whose objects' layers are known.
    bool Allows(const Collider& a, Layer aLayer, const Collider& b, Layer bLayer) const;

private:
    std::vector<PairKey> pairs_;  ///< Sorted: a step asks of every pair that meets, and there are few.
    std::array<LayerMask, 32> layersMet_;
};

}  // namespace engine

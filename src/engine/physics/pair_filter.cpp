/*
 * Decides whether two colliders may meet, using a sorted list of ignored pairs and one mask of met
 * layers per layer. Layer changes are written in both directions, so that Allows need look up only
 * one of them.
 */
#include "engine/physics/pair_filter.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace engine {

PairKey KeyOf(const Collider& a, const Collider& b) {
    // Ids 7 and 3 give (3, 7) whichever collider comes first.
    return std::minmax({a.InstanceId(), b.InstanceId()});
}

void PairFilter::Ignore(const Collider& a, const Collider& b, bool ignore) {
    const PairKey key = KeyOf(a, b);
    // Inserting at the lower bound keeps the list sorted, as the binary search in Allows needs.
    // Repeating a request changes nothing.
    const auto place = std::ranges::lower_bound(pairs_, key);
    const bool known = place != pairs_.end() && *place == key;
    if (ignore && !known) pairs_.insert(place, key);
    if (!ignore && known) pairs_.erase(place);
}

void PairFilter::Ignore(Layer a, Layer b, bool ignore) {
    for (const auto& [own, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& met = layersMet_[own.Index()];
        met = ignore ? met.Without(other) : met.With(other);
    }
}

void PairFilter::Forget(const Collider& collider) {
    std::erase_if(pairs_, [id = collider.InstanceId()](PairKey key) { return key.first == id || key.second == id; });
}

bool PairFilter::Allows(const Collider& a, const Collider& b) const {
    return Allows(a, a.Self()->GetLayer(), b, b.Self()->GetLayer());
}

bool PairFilter::Allows(const Collider& a, Layer aLayer, const Collider& b, Layer bLayer) const {
    return layersMet_[aLayer.Index()].Contains(bLayer) && !std::ranges::binary_search(pairs_, KeyOf(a, b));
}

}  // namespace engine

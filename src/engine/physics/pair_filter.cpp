#include "engine/physics/pair_filter.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace engine {

PairKey KeyOf(const Collider& a, const Collider& b) {
    return std::minmax({a.InstanceId(), b.InstanceId()});
}

void PairFilter::Ignore(const Collider& a, const Collider& b, bool ignore) {
    const PairKey key = KeyOf(a, b);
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
    return layersMet_[a.Self()->GetLayer().Index()].Contains(b.Self()->GetLayer()) &&
           !std::ranges::binary_search(pairs_, KeyOf(a, b));
}

}  // namespace engine

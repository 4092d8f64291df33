/*
 * Merges several sequences into one, which is empty when none are given.
 */
#include "app/utilities/subject.h"

namespace strivix {

Sequence CreateCompositeSequence(const std::vector<Sequence>& ts, CompositionType composition) {
    constexpr float kStaggerSeconds = 0.1f;
    const Sequence composite = Tweens::MakeSequence();
    for (size_t i = 0; i < ts.size(); ++i) {
        switch (composition) {
            case CompositionType::Parallel: composite.Join(ts[i]); break;
            case CompositionType::Serial: composite.Append(ts[i]); break;
            // The start depends on the index, not on earlier lengths: the third sequence starts at
            // 0.2 s, even if the second still plays.
            case CompositionType::Stagger: composite.Insert(kStaggerSeconds * static_cast<float>(i), ts[i]); break;
        }
    }
    return composite;
}

}  // namespace strivix

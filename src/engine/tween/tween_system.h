#pragma once

#include <memory>
#include <vector>

#include "engine/scene/world.h"
#include "engine/tween/tween_state.h"

namespace engine {

/// Plays the world's tweens, oldest first.
class TweenSystem final : public System {
public:
    ~TweenSystem() override;

    /// Hands a new tween to the current world.
    static std::shared_ptr<TweenState> Add(std::shared_ptr<TweenState> tween);

    void Run(Phase phase) override;

    /// Visits the live tweens that are in no sequence. Those made by the visits themselves are left out.
    template <class Visit>
    void ForEach(Visit visit) {
        for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
            TweenState& tween = *tweens_[i];
            if (tween.IsAlive() && !tween.nested) visit(tween);
        }
    }

private:
    void Sweep();

    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine

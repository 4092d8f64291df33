#pragma once

#include "app/common.h"

namespace strivix {

class AIBehaviourV3;

/// Swaps a match's opponent for another one of the scene, which waits disabled, with a "Switch" button in the
/// top left corner.
class AIBehaviourSwitcher final : public Component {
public:
    /// Every opponent of the scene when the switcher was created, in the scene's order; teammates are left out.
    std::vector<Ref<AIBehaviourV3>> aiBehaviours;

    /// Enables the first disabled opponent and hands it the match; the first enabled one is reset and disabled.
    void SwitchBehaviour();

    /// For a developer's game: every match gets a second opponent, waiting disabled beside the first, and a switcher.
    static void AttachToMatches();

private:
    void OnCreate() override;
};

}  // namespace strivix

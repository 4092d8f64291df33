#pragma once

#include "app/common.h"

namespace strivix {

struct GamePlayNarative;

/// Runs one drill of the tutorial.
class TutorialController final : public Component {
public:
    Event<> OnCurrentTutorialCompleted;
    Event<bool /*isDebugLose*/> OnCurrentTutorialLost;

    Shared<GamePlayNarative> midTutorialNarrative;

    // PENDING: all of these.
    void SetPlayerRotation() {}
    void ToggleGoalsColliders() {}
    void InitializeMoveTutorial() {}
    void SetPassElementsPositions() {}
    void EnableNextShootTutorialStep() {}
    void EnableNextDefenseTutorialStep() {}
    void EnableNextSwitchTutorialStep() {}
    void ToggleAllowedMovementAreaContainer(bool enable) {}
    void ShowPostCompleteTutorialNarrative() {}
};

}  // namespace strivix

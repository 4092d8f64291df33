#pragma once

#include "app/common.h"

namespace strivix {

class MovementAreaController;
class TutorialController;

/// The shooting drill: a goal is a step, and a shot that is no goal soon enough is a failure.
class TutorialGoalController final : public Component {
public:
    bool hasPlayerExitedArea = false;  ///< Until the next shot is set up.

    void Describe(Description& description) override;

private:
    void OnStart() override;

    void OnShoot();
    Routine CheckGoal();
    void OnPlayerGoal();
    void OnPlayerExitedArea();

    Ref<TutorialController> tutorialController;
    Ref<MovementAreaController> movementAreaController;
    Routine CheckGoalCoroutine;
};

}  // namespace strivix

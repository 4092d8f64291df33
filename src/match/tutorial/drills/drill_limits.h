#pragma once

// The triggers by which a drill is failed.

#include "app/common.h"
#include "engine/physics/contact.h"

namespace strivix {

class TutorialController;

/// Loses the drill when the user touches it.
class TrainingConeController final : public Component, public ContactListener {
    void OnStart() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    Ref<TutorialController> tutorialController;
};

/// Restarts the drill when a character leaves it.
class MovementAreaController final : public Component, public ContactListener {
public:
    Event<> OnPlayerExitedArea;

    void Describe(Description& description) override;

private:
    void OnTriggerExit(Ref<Collider> other) override;

    Ref<TutorialController> tutorialController;
};

/// Restarts the passing drill when a free ball enters it.
class OutsideBoundsAreaController final : public Component, public ContactListener {
    void Describe(Description& description) override;
    void OnTriggerEnter(Ref<Collider> other) override;

    Ref<TutorialController> tutorialController;
};

}  // namespace strivix

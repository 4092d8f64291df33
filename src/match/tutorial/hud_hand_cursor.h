#pragma once

#include "app/common.h"
#include "engine/tween/ease.h"

namespace strivix {

class TutorialController;

/// The hand that sweeps over the joystick, sideways and then up and down, until the player has used it.
class HUDHandCursor final : public Component {
public:
    void InitializeCursor();
    void StartHorizontalMovement() { Sweep(Axis::Horizontal); }

    void Describe(Description& description) override;

private:
    enum class Axis { Horizontal, Vertical };

    void OnCreate() override;

    void OnJoystickAction(bool isPressed);
    void DisableCursor();
    Routine ReenableCursor();
    void Sweep(Axis axis);
    void ResetCursorPosition(Axis next, float duration);

    Ref<Object> handCursorTransform;
    Ref<Image> handCursorImage;
    float horizontalMovementRange = 0, verticalMovementRange = 0;  ///< Each way, in canvas units before scaling.
    Ease movementEase = Ease::Linear;
    Ref<TutorialController> tutorialController;

    int cursorReenabledCounter = 0;
    int movementCyclesCounter = 0;  ///< Sweeps along the present axis.
    Vec3 initialPosition{};
    bool rightOrUpperDirection = false;  ///< Where the last sweep went.
    Routine reenableCursorCoroutine;
};

}  // namespace strivix

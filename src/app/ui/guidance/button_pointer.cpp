/*
 * Animates an arrow at a button until that button is clicked. PointButton makes ReleaseItem the
 * click listener and starts endless tweens, which ReleaseItem then kills before hiding the arrow.
 */
#include "app/ui/guidance/button_pointer.h"

#include "app/ui/ui_helper.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"

namespace strivix {

ENGINE_COMPONENT(ButtonPointer);

void ButtonPointer::Describe(Description& description) {
    ENGINE_FIELDS(description, arrowParent, animateScale, maxScale, scaleCurve, animateMovement, finalPosition,
                  movementCurve, animationTime);
}

void ButtonPointer::PointButton() {
    if (_isInitializeAnimation) return;
    UIHelper::SetupButton(Self()->GetInParent<Button>(), {this, &ButtonPointer::ReleaseItem});
    if (!arrowParent) return;

    const Ref<Object> arrow = arrowParent->Self();
    arrow->SetActive(true);
    if (animateScale)
        Tweens::Scale(arrow, maxScale, animationTime).SetEase(scaleCurve).SetLoops(Tween::kForever, Loop::Yoyo);
    if (animateMovement) {
        // By anchored position, which stays right while the screen around it is still jumping in.
        Tweens::MoveAnchored(arrowParent, finalPosition->AnchoredPosition(), animationTime)
            .SetTarget(arrow)
            .SetEase(movementCurve)
            .SetLoops(Tween::kForever, Loop::Yoyo);
    }
    // Nothing clears this flag, so later calls neither replace the listeners again nor stack a
    // second set of tweens.
    _isInitializeAnimation = true;
}

void ButtonPointer::ReleaseItem() {
    if (!arrowParent) return;
    // One call ends both tweens because the movement, which acts on the widget, was given the
    // arrow's object as its target.
    Tweens::KillOn(arrowParent->Self());
    arrowParent->Self()->SetActive(false);
}

}  // namespace strivix

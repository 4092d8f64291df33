#pragma once

#include "app/common.h"
#include "engine/tween/ease.h"

namespace strivix {

/// An arrow that points, once in its life, at the button that it is on or below (template "widgets/button_pointer").
class ButtonPointer : public Component {
public:
    /// Replaces the listeners that code has added to the button with ReleaseItem.
    void PointButton();
    void ReleaseItem();

    void Describe(Description& description) override;

private:
    Ref<Widget> arrowParent;
    bool animateScale = false;
    Vec3 maxScale{1.5f};
    Curve scaleCurve{{{0, 0}, {1, 1}}};
    bool animateMovement = false;
    Ref<Widget> finalPosition;  ///< Beside the arrow, and anchored as it is.
    Curve movementCurve{{{0, 0}, {1, 1}}};
    float animationTime = 1;  ///< Seconds each way.
    bool _isInitializeAnimation = false;
};

}  // namespace strivix

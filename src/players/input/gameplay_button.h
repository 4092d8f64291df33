#pragma once

#include "app/common.h"
#include "engine/ui/button.h"

namespace strivix {

/// An action button that can need time to recover after a click, and can tell a tap from a longer press.
class GameplayButton final : public Button {
public:
    bool deactivatesAfterAction = false;
    bool longPressEnabled = false;
    bool invertedFill = false;      ///< The long press empties its image instead of filling it.
    float reactiveTime = 0;         ///< Seconds of recovery.
    float longPressFillerTime = 0;  ///< Seconds.
    float refillInterval = 0;       ///< Seconds after a click until the long press's image moves again,
    float refillSpeed = 0;          ///< and its speed then, in fills a second.

    /// An empty action leaves the present one in place.
    void InitButton(float recoveryTime, float longPressFillTime, Picture deactivatePicture, Action onClickAction,
                    Action quickAction = {}, Action upInterAction = {});
    void AddClickAction(Action action) { SetOnClick(std::move(action)); }
    void AddUpAndDownAction(Action intermediate, Action full, Action down);
    /// Ready at once. Clearing spares the quick action.
    void ResetButton(bool clearActions);
    void EnableButton(bool status) { SetInteractable(status); }
    void ChangeButtonImage(Picture sprite);
    /// Locks it until it has recovered; without a recovery image, until it is reset.
    void ProcessDeactiveAction();

    float getLongPressFillAmount() const;
    float getDeactiveFillAmount() const;
    std::string tweenerName() const { return Self()->Name() + "_button"; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void Describe(Description& description) override;

private:
    void FinishLongPress();
    float LongPressEnd() const { return invertedFill ? 0 : 1; }

    Ref<Image> deactivateFillImage;
    Ref<Image> longPressFillerImage;
    Picture deactivateImage;
    Action downAction;
    Action upQuickAction;
    Action upIntermediateAction;
    Action upFullAction;
};

}  // namespace strivix

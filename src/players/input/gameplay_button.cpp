/*
 * A button that can tell three lengths of press apart and can lock itself while it recovers.
 * Pressing starts a fill, and the click reads how far that got to choose the action. If the button
 * deactivates after use, a second image then fills up over the recovery time, and its completion
 * makes the button usable again.
 */
#include "players/input/gameplay_button.h"

#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace strivix {

namespace {

// The fills that a long press must pass.
constexpr float kIntermediateFill = 0.4f;
constexpr float kFullFill = 0.9f;

}  // namespace

ENGINE_COMPONENT(GameplayButton);

void GameplayButton::Describe(Description& description) {
    Button::Describe(description);
    ENGINE_FIELDS(description, deactivatesAfterAction, longPressEnabled, invertedFill, refillInterval, refillSpeed,
                  reactiveTime, longPressFillerTime, deactivateFillImage, longPressFillerImage, deactivateImage);
}

void GameplayButton::InitButton(float recoveryTime, float longPressFillTime, Picture deactivatePicture,
                                Action onClickAction, Action quickAction, Action upInterAction) {
    reactiveTime = recoveryTime;
    longPressFillerTime = longPressFillTime;
    deactivateImage = std::move(deactivatePicture);
    // An empty action leaves the present one in place. Click actions add up over repeated calls,
    // while the other two are replaced.
    if (onClickAction) AddClickAction(std::move(onClickAction));
    if (quickAction) upQuickAction = std::move(quickAction);
    if (upInterAction) upIntermediateAction = std::move(upInterAction);
}

// Replaces all three actions, even with empty ones, unlike InitButton.
void GameplayButton::AddUpAndDownAction(Action intermediate, Action full, Action down) {
    upIntermediateAction = std::move(intermediate);
    upFullAction = std::move(full);
    downAction = std::move(down);
}

void GameplayButton::ResetButton(bool clearActions) {
    // Killed first, because a tween still running would overwrite the fills that are set to zero
    // below.
    Tweens::Kill(tweenerName());
    if (deactivateFillImage) deactivateFillImage->SetFillAmount(0);
    if (longPressFillerImage) longPressFillerImage->SetFillAmount(0);
    SetInteractable(true);
    if (!clearActions) return;
    onClick.Clear();
    AddUpAndDownAction({}, {}, {});
}

void GameplayButton::ChangeButtonImage(Picture sprite) {
    if (const auto buttonImage = Self()->Get<Image>()) buttonImage->SetPicture(std::move(sprite));
}

float GameplayButton::getLongPressFillAmount() const {
    // Without a filler image a press always measures 0, so it ends in the quick action.
    return longPressFillerImage ? longPressFillerImage->FillAmount() : 0;
}

float GameplayButton::getDeactiveFillAmount() const {
    return deactivateFillImage ? deactivateFillImage->FillAmount() : 0;
}

void GameplayButton::OnPointerDown(const PointerEvent& pointer) {
    Button::OnPointerDown(pointer);
    if (!longPressEnabled) return;
    downAction();
    Tweens::Fill(longPressFillerImage, LongPressEnd(), longPressFillerTime);
}

/// Only the click event asks whether it is interactable, so a tap during the recovery starts that again.
void GameplayButton::OnPointerClick(const PointerEvent& pointer) {
    Button::OnPointerClick(pointer);
    // The press is evaluated before the button locks itself.
    if (longPressEnabled) FinishLongPress();
    if (deactivatesAfterAction) ProcessDeactiveAction();
}

void GameplayButton::FinishLongPress() {
    // A fill of 0.95 runs the full action, 0.6 the intermediate one, and 0.3 or exactly 0.4 the
    // quick one. It is read before the tween below changes it.
    const float fill = getLongPressFillAmount();
    (fill > kFullFill ? upFullAction : fill > kIntermediateFill ? upIntermediateAction : upQuickAction)();
    Tweens::Kill(tweenerName());
    // Being speed based, refillSpeed is a rate and not a number of seconds. The movement starts
    // after refillInterval.
    Tweens::Fill(longPressFillerImage, LongPressEnd(), refillSpeed)
        .SetSpeedBased()
        .SetDelay(refillInterval)
        .SetId(tweenerName());
}

void GameplayButton::ProcessDeactiveAction() {
    if (deactivateImage) ChangeButtonImage(deactivateImage);
    SetInteractable(false);
    // Without this image there is no recovery to wait for, and the button stays locked until
    // ResetButton or another caller enables it.
    if (!deactivateFillImage) return;
    const auto recover = [this] {
        // Emptied again, so that the next recovery starts from zero.
        deactivateFillImage->SetFillAmount(0);
        SetInteractable(true);
    };
    Tweens::Kill(tweenerName());
    Tweens::Fill(deactivateFillImage, 1, reactiveTime).SetId(tweenerName()).OnComplete({this, recover});
}

}  // namespace strivix

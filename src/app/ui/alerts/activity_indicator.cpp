/*
 * Shows and hides the spinner by fading its background and scaling its container together. Both
 * directions go through Animate, which kills the running pair first, so the latest call wins. The
 * object stays active until a hide has run to its end and resetActivityContainer switches it off.
 */
#include "app/ui/alerts/activity_indicator.h"

#include "engine/scene/description.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"

namespace strivix {
namespace {

constexpr float kSeconds = 0.2f;
constexpr float kHiddenScale = 2;

}  // namespace

ENGINE_COMPONENT(ActivityIndicator);

void ActivityIndicator::Describe(Description& description) {
    ENGINE_FIELDS(description, indicatorContainer, indicatorBG, indicatorText);
}

bool ActivityIndicator::isIndicatorActive() const {
    return _isIndicatorActive;
}

void ActivityIndicator::ShowActivityIndicator(const std::string& text, Vec2 position) {
    _isIndicatorActive = true;
    indicatorBG->Self()->SetActive(true);
    indicatorContainer->SetAnchoredPosition(position);
    indicatorText->SetText(text);
    // The tweens start from the present alpha and scale, so a show during a hide turns back from
    // there, and the pending reset is killed with the old tween.
    Animate(1, 1, {});
}

void ActivityIndicator::HideActivityIndicator() {
    if (isIndicatorActive()) Animate(0, kHiddenScale, {this, &ActivityIndicator::resetActivityContainer});
}

void ActivityIndicator::Animate(float alpha, float scale, Action then) {
    killTweens();
    Tweens::Fade(indicatorBG, alpha, kSeconds).SetId(indicatorBgFaderTweenId).SetUnscaled();
    // Both tweens last equally long, so the end of this one can stand for both.
    Tweens::Scale(indicatorContainer->Self(), scale, kSeconds)
        .SetId(indicatorContainerTweenId)
        .SetUnscaled()
        .OnComplete(std::move(then));
}

void ActivityIndicator::killTweens() {
    Tweens::Kill(indicatorBgFaderTweenId);
    Tweens::Kill(indicatorContainerTweenId);
}

void ActivityIndicator::resetActivityContainer() {
    _isIndicatorActive = false;
    indicatorBG->SetAlpha(0);
    // Leaves the scale at 2, from which the next show zooms in to 1.
    indicatorContainer->Self()->SetLocalScale(Vec3(kHiddenScale));
    indicatorBG->Self()->SetActive(false);
    indicatorText->SetText({});
}

}  // namespace strivix

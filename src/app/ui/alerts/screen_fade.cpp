/*
 * Covers and uncovers the screen by tweening the alpha of one canvas group. The object is switched
 * on when a fade in starts and off when a fade out ends.
 */
#include "app/ui/alerts/screen_fade.h"

#include "engine/scene/description.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace strivix {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kCoveringAlpha = 0.98f;

}  // namespace

ENGINE_COMPONENT(ScreenFade);

void ScreenFade::Describe(Description& description) {
    ENGINE_FIELDS(description, parentContainer);
}

Ref<CanvasGroup> ScreenFade::ParentContainer() const {
    return parentContainer ? parentContainer : Self()->Get<CanvasGroup>();
}

bool ScreenFade::Covers() const {
    return ParentContainer()->Alpha() > kCoveringAlpha;
}

void ScreenFade::fadeIn(Action callback) {
    ParentContainer()->SetAlpha(0);
    Self()->SetActive(true);
    Tweens::Fade(ParentContainer(), 1, kFadeSeconds).SetUnscaled().OnComplete(std::move(callback));
}

void ScreenFade::fadeOut(float delay, Action callback) {
    // The object goes off before the callback runs, so a callback that starts a new fade in is not
    // undone afterwards.
    const auto uncover = [this, callback] {
        Self()->SetActive(false);
        callback();
    };
    ParentContainer()->SetAlpha(1);
    Tweens::Fade(ParentContainer(), 0, kFadeSeconds).SetDelay(delay).SetUnscaled().OnComplete({this, uncover});
}

void ScreenFade::fadeInOut(float midDelay, Action midCallback, Action endCallback) {
    // The delay counts from the end of the middle step: with a midDelay of 1, the fades and the
    // wait take 0.2 + 1 + 0.2 = 1.4 seconds, besides the step itself.
    const auto whenCovered = [=, this] {
        Guarded("the step behind the cover", [&] { midCallback(); });  // The cover must lift even if that fails.
        fadeOut(midDelay, endCallback);
    };
    fadeIn({this, whenCovered});
}

void ScreenFade::ShowStatic(bool _enable) {
    // A fade left running would overwrite the alpha set below.
    Tweens::KillOn(ParentContainer());
    ParentContainer()->SetAlpha(_enable ? 1 : 0);
    Self()->SetActive(_enable);
}

}  // namespace strivix

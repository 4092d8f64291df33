/*
 * Runs the life of a screen that is shown once: fade in, wait, accept a tap, fade out, destroy.
 * OnCreate starts WaitForTap, which shows the prompt and only later connects the click handler, so
 * an early tap does not close the screen. OnTap starts FadeOut, which destroys the object, and
 * OnDestroy then runs onComplete.
 */
#include "pvp/season/season_screen.h"

#include "app/ui/ui_helper.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "match_ui/audio/audio_keys.h"

namespace strivix {
namespace {

// Seconds.
constexpr float kBeforePrompt = 0.5f;
constexpr float kBlink = 0.5f;
// Counted from when the prompt appears, so taps work after about 0.5 + 0.25 = 0.75 seconds.
constexpr float kBeforeTap = 0.25f;
constexpr float kFade = 0.25f;

}  // namespace

void SeasonScreen::Describe(Description& description) {
    ENGINE_FIELDS(description, pressAnyKey, clickArea, FadeOutAction, clicks);
}

void SeasonScreen::WarnAlreadyOpen(const std::string& className) {
    XDebug::LogWarning(className + ": Already open", Mask::UI);
}

void SeasonScreen::OnCreate() {
    pressAnyKey->Self()->SetActive(false);
    UIHelper::FadeInPanel(Self(), kFade);
    StartRoutine(WaitForTap());
}

Routine SeasonScreen::WaitForTap() {
    co_await Seconds(kBeforePrompt);
    pressAnyKey->Self()->SetActive(true);
    Tweens::Fade(Ref<Graphic>(pressAnyKey), 0, kBlink).SetEase(Ease::InQuad).SetLoops(Tween::kForever, Loop::Yoyo);
    co_await Seconds(kBeforeTap);
    clickArea->SetOnClick({this, &SeasonScreen::OnTap});
}

void SeasonScreen::OnTap() {
    // An active FadeOutAction marks a fade in progress, so a second tap cannot start another.
    if (FadeOutAction->IsActive()) return;
    tapped = true;
    // Stops the prompt's endless blinking, along with every other running tween.
    Tweens::KillAll();
    FadeOutAction->SetActive(true);
    if (clicks) UIHelper::PlaySound(AudioSoundKey::MenuClick);
    StartRoutine(FadeOut());
}

/// No tween, which a tap on another of these screens would kill.
Routine SeasonScreen::FadeOut() {
    const Ref<CanvasGroup> group = Self()->Get<CanvasGroup>();
    for (const float end = Time::Now() + kFade; Time::Now() < end;) {
        // Follows the clock from 1 towards 0: 0.1 seconds in, 0.15 / 0.25 gives 0.6.
        group->SetAlpha((end - Time::Now()) / kFade);
        co_await NextFrame();
    }
    Self()->Destroy();
}

void SeasonScreen::OnDestroy() {
    onComplete(1);
}

}  // namespace strivix

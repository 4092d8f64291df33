/*
 * Gives screens and popups shared helpers for buttons, pictures, sounds and animation. PopIn and
 * PopOut form a pair that scales the box and fades the backdrop over the same time, unaffected by
 * the game's time scale.
 */
#include "app/ui/ui_helper.h"

#include "app/main_application.h"
#include "app/ui_constants.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "match_ui/audio/i_audio_controller.h"

namespace strivix::UIHelper {
namespace {

constexpr float kPopSeconds = Constants::ALERT_UI_TRANSITION_TIME;

}  // namespace

void SetupButton(Ref<Button> button, Action action) {
    if (button) button->SetOnClick(std::move(action));
}

void FadeInPanel(Ref<Object> dataPanel, float time, Ease easeMode) {
    const Ref<CanvasGroup> group = dataPanel->Get<CanvasGroup>();
    if (!group) return;
    group->SetAlpha(0);
    Tweens::Fade(group, 1, time).SetEase(easeMode);
}

void ShowOrHide(Ref<Image> image, const Picture& picture) {
    image->Self()->SetActive(bool(picture));
    if (picture) image->SetPicture(picture);
}

void PlaySound(AudioSoundKey sound) {
    const IControllerManager* hub = MainApplication::Hub();
    if (hub && hub->getAudioController()) hub->getAudioController()->PlaySound(sound);
}

void PopIn(Ref<CanvasGroup> backdrop, Ref<CanvasGroup> box) {
    // The scale runs on the box's object and the fade on the backdrop, so each needs its own kill.
    // A fade out left running would hide both objects when it completed.
    Tweens::KillOn(backdrop);
    Tweens::KillOn(box->Self());
    backdrop->Self()->SetActive(true);
    box->Self()->SetActive(true);
    box->SetAlpha(1);
    box->Self()->SetLocalScale(Vec3(0));
    Tweens::Scale(box->Self(), 1.0f, kPopSeconds).SetEase(Ease::OutBack).SetUnscaled();
    Tweens::Fade(backdrop, 1, kPopSeconds).SetUnscaled();
}

Tween PopOut(Ref<CanvasGroup> backdrop, Ref<CanvasGroup> box, Action then) {
    // Holds copies of both references and the action, as it runs after PopOut has returned.
    const auto hide = [backdrop, box, then] {
        box->Self()->SetActive(false);
        backdrop->Self()->SetActive(false);
        then();
    };
    Tweens::Scale(box->Self(), 0.0f, kPopSeconds).SetEase(Ease::InBack).SetUnscaled();
    // Both tweens last equally long, so the fade's completion can serve for the pair.
    return Tweens::Fade(backdrop, 0, kPopSeconds).SetUnscaled().OnComplete({box, hide});
}

}  // namespace strivix::UIHelper

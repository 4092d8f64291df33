#pragma once

#include "app/common.h"
#include "app/localisation/translate.h"
#include "engine/tween/tween.h"
#include "match_ui/audio/audio_keys.h"

namespace strivix::UIHelper {

using strivix::Translate;

/// Makes `action` the only listener that code has added. The button may be absent.
void SetupButton(Ref<Button> button, Action action);
/// Does nothing to an object without a CanvasGroup.
void FadeInPanel(Ref<Object> dataPanel, float time = 0.5f, Ease easeMode = Ease::OutExpo);
/// Shows the picture, or hides the image's object if there is none.
void ShowOrHide(Ref<Image> image, const Picture& picture);
/// Silent without a hub.
void PlaySound(AudioSoundKey sound);

// A box that jumps out of its backdrop and back, even while the game is paused. Popping in cancels a popping out,
// and with it the action that would have run once both were hidden.
void PopIn(Ref<CanvasGroup> backdrop, Ref<CanvasGroup> box);
Tween PopOut(Ref<CanvasGroup> backdrop, Ref<CanvasGroup> box, Action then = {});

}  // namespace strivix::UIHelper

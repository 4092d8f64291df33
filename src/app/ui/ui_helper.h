#pragma once

#include "app/common.h"
#include "app/localisation/translate.h"
#include "engine/tween/ease.h"

namespace strivix::UIHelper {

using strivix::Translate;

/// Makes `action` the only listener that code has added. The button may be absent.
void SetupButton(Ref<Button> button, Action action);
/// Does nothing to an object without a CanvasGroup.
void FadeInPanel(Ref<Object> dataPanel, float time = 0.5f, Ease easeMode = Ease::OutExpo);
/// Shows the picture, or hides the image's object if there is none.
void ShowOrHide(Ref<Image> image, const Picture& picture);

}  // namespace strivix::UIHelper

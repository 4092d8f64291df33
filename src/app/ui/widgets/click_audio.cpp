/*
 * Turns each click on the object into one call of the sound helper with the described key,
 * wherever the click fell.
 */
#include "app/ui/widgets/click_audio.h"

#include "app/ui/ui_helper.h"
#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(ClickAudio);

void ClickAudio::Describe(Description& description) {
    ENGINE_FIELDS(description, soundKey);
}

void ClickAudio::OnPointerClick(const PointerEvent& pointer) {
    UIHelper::PlaySound(soundKey);
}

}  // namespace strivix

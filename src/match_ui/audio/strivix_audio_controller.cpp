#include "match_ui/audio/strivix_audio_controller.h"

#include "engine/audio/audio.h"
#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(StrivixAudioController);

void StrivixAudioController::PlaySound(AudioSoundKey sound) {
    Audio::Play(EnumName(sound));
}

}  // namespace strivix

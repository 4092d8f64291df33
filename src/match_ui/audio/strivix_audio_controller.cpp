#include "match_ui/audio/strivix_audio_controller.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(StrivixAudioController);

}  // namespace strivix

#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"
#include "match_ui/audio/audio_keys.h"

namespace strivix {

/// The game's sound and music.
class IAudioController : public IControllerBase {
public:
    virtual void PlaySound(AudioSoundKey sound) = 0;
};

}  // namespace strivix

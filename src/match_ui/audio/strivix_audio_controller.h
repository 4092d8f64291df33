#pragma once

#include "match_ui/audio/i_audio_controller.h"

namespace strivix {

class StrivixAudioController final : public Component, public IAudioController {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager) override {}
    void PlaySound(AudioSoundKey sound) override;
};

}  // namespace strivix

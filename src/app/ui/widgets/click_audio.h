#pragma once

#include "app/common.h"
#include "engine/ui/pointer.h"
#include "match_ui/audio/audio_keys.h"

namespace strivix {

/// Plays a sound when its object is tapped.
class ClickAudio : public Component, public PointerListener {
public:
    void OnPointerClick(const PointerEvent& pointer) override;
    void Describe(Description& description) override;

private:
    AudioSoundKey soundKey = AudioSoundKey::Button_Interaction;
};

}  // namespace strivix

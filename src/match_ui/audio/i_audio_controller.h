#pragma once

#include <string>

#include "app/i_controller_base.h"
#include "match_ui/audio/audio_keys.h"

namespace strivix {

/// The game's sound and music. Volumes are 0..1, times are seconds, and an unknown id is silent.
class IAudioController : public IControllerBase {
public:
    /// `volume` multiplies the item's own.
    virtual void PlaySound(const std::string& id, float volume = 1, float delay = 0, float startTime = 0) = 0;
    void PlaySound(AudioSoundKey sound, float volume = 1, float delay = 0, float startTime = 0) {
        PlaySound(engine::EnumName(sound), volume, delay, startTime);
    }
    virtual void StopSound(AudioSoundKey sound, float fadeOutLength = 0) = 0;
    virtual void StopCategory(AudioCategory category) = 0;

    /// A track that is playing already goes on undisturbed.
    virtual void PlayMusic(const std::string& id) = 0;
    void PlayMusic(AudioMusicKey music) { PlayMusic(engine::EnumName(music)); }
    virtual void StopMusic() = 0;
    /// Leaves any other track playing.
    virtual void StopMusic(AudioMusicKey music, float fadeOutLength = 0) = 0;

    virtual void SetSFXVolume(float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual float GetSFXVolume() const = 0;
    virtual float GetMusicVolume() const = 0;
};

}  // namespace strivix

/*
 * Declares the audio controller, which can be reached in two ways. As an IAudioController it is an
 * instance that must be initialized, which restores the volumes and creates the media player. Its
 * static functions need no instance. Both end in the same engine Audio, so a sound started one way
 * can be stopped by id the other way.
 */
#pragma once

#include "app/common.h"
#include "engine/audio/audio.h"
#include "match_ui/audio/i_audio_controller.h"

namespace strivix {

class StrivixAudioMediaPlayer;

class StrivixAudioController final : public Component, public IAudioController {
public:
    using IAudioController::PlayMusic;
    using IAudioController::PlaySound;

    // Calls OnInitialized itself once the media player exists.
    void Initialize(IControllerManager* controllerManager) override;
    /// Restores the stored volumes.
    void OnInitialized() override;

    // Declaring this form hides the base's overload for enum keys; the using-declarations above
    // keep that one callable on this type. The same holds for PlayMusic.
    void PlaySound(const std::string& id, float volume = 1, float delay = 0, float startTime = 0) override;
    void StopSound(AudioSoundKey sound, float fadeOutLength = 0) override;
    void StopCategory(AudioCategory category) override;
    void PlayMusic(const std::string& id) override;
    void StopMusic() override;
    void StopMusic(AudioMusicKey music, float fadeOutLength = 0) override;
    void SetSFXVolume(float volume) override;
    void SetMusicVolume(float volume) override;
    float GetSFXVolume() const override;
    float GetMusicVolume() const override;
    /// Of everything.
    void SetVolume(float volume);

    // For scenes that may run without the hub.
    static void PlaySoundSafe(AudioSoundKey sound, float volume = 1, float delay = 0, float startTime = 0);
    static void PlaySoundSafe(const std::string& id, float volume = 1, float delay = 0, float startTime = 0);
    /// The sound follows `parent`, as in the next two.
    static void PlaySoundSafe(const std::string& id, Ref<Object> parent, float volume, float delay, float startTime);
    static void PlaySoundSafe(const std::string& id, Vec3 worldPosition, Ref<Object> parent, float volume, float delay,
                              float startTime);
    // Returns the handle of this one playback, while the stop functions below go by id.
    static Audio::Playback PlaySoundSafeRet(const std::string& id, Ref<Object> parent, float volume, float delay,
                                            float startTime);
    static void StopSoundSafe(AudioSoundKey sound, float fadeOutLength = 0);
    static void StopSoundSafe(const std::string& id, float fadeOutLength);

    void Describe(Description& description) override;

private:
    float fadeInMusicFromBootTime = 5;  ///< Seconds, for the first music of the process.
    // Empty until Initialize. It is held only to keep the media player alive, as the controller
    // never calls it.
    Shared<StrivixAudioMediaPlayer> mediaPlayer;
};

}  // namespace strivix

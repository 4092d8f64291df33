/*
 * Carries out sound and music requests through the engine's static Audio, which holds the playing
 * state. The volumes live there too, so the getters read them back instead of keeping copies.
 * Start-up builds the media player and then applies the stored volumes. The static functions make
 * the same engine calls without needing an instance.
 */
#include "match_ui/audio/strivix_audio_controller.h"

#include "app/records/settings_data.h"
#include "app/utilities/x_debug.h"
#include "engine/core/preferences.h"
#include "engine/scene/description.h"
#include "match_ui/audio/strivix_audio_media_player.h"

namespace strivix {
namespace {

// Audio knows its categories by text, and the text is the enumerator's name, so renaming SFX or
// Music in the enum would address a different category.
const std::string kSfx = EnumName(AudioCategory::SFX);
const std::string kMusic = EnumName(AudioCategory::Music);

void Note(const std::string& line) {
    XDebug::Log(line, Mask::Sound);
}

}  // namespace

ENGINE_COMPONENT(StrivixAudioController);

void StrivixAudioController::Describe(Description& description) {
    ENGINE_FIELDS(description, fadeInMusicFromBootTime);
}

void StrivixAudioController::Initialize(IControllerManager* controllerManager) {
    // The media player deals with the current scene while it is being built, so the hub must
    // already be able to give out its scene controller, and it may ask for music before the
    // volumes below are restored.
    mediaPlayer = New<StrivixAudioMediaPlayer>(controllerManager);
    OnInitialized();
}

void StrivixAudioController::OnInitialized() {
    const SettingsData settings = SettingsData::Parse(SecurePreferences::GetString(SettingsData::kKey));
    SetSFXVolume(settings.sfxVolume);
    SetMusicVolume(settings.musicVolume);
    // When nothing is stored yet, the settings just applied are written, so the key exists from
    // then on. Settings that are already stored are not rewritten.
    if (!SecurePreferences::HasKey(SettingsData::kKey)) {
        SecurePreferences::SetString(SettingsData::kKey, ToJsonText(settings));
    }
}

void StrivixAudioController::PlaySound(const std::string& id, float volume, float delay, float startTime) {
    Note("Playing sound <color=#aaaaff>" + id + "</color>");
    // Position and parent keep their defaults, so the sound has no place in the scene.
    Audio::PlayWith(id, {.volume = volume, .delay = delay, .startTime = startTime});
}

void StrivixAudioController::StopSound(AudioSoundKey sound, float fadeOutLength) {
    Note("Stopping sound " + EnumName(sound));
    Audio::Stop(EnumName(sound), fadeOutLength);
}

void StrivixAudioController::StopCategory(AudioCategory category) {
    Note("Stopping category " + EnumName(category));
    Audio::StopCategory(EnumName(category));
}

void StrivixAudioController::PlayMusic(const std::string& id) {
    Note("Playing music " + id);
    // Read before any track starts, because the fade at the end depends on whether there was one
    // before this call. Asked again down there, Audio could name the track just started, and the
    // first music would come in without its fade.
    const SoundId current = Audio::CurrentMusic();
    // Another id replaces the track, and the same id is replayed if it has stopped. If it is still
    // playing, neither branch runs.
    if (current.key != id) {
        Audio::PlayMusic(id);
    } else if (!Audio::IsMusicPlaying()) {
        Audio::ReplayMusic();
    }
    if (!current) Audio::FadeInCategory(kMusic, fadeInMusicFromBootTime);
}

void StrivixAudioController::StopMusic() {
    Note("Stopping music");
    Audio::StopMusic();
}

void StrivixAudioController::StopMusic(AudioMusicKey music, float fadeOutLength) {
    Note("Stopping sound " + EnumName(music));
    Audio::Stop(EnumName(music), fadeOutLength);
}

void StrivixAudioController::SetSFXVolume(float volume) {
    Note(Format("Setting SFX volume to {0}", volume));
    Audio::SetCategoryVolume(kSfx, volume);
}

void StrivixAudioController::SetMusicVolume(float volume) {
    Note(Format("Setting music volume to {0}", volume));
    Audio::SetCategoryVolume(kMusic, volume);
}

float StrivixAudioController::GetSFXVolume() const {
    return Audio::CategoryVolume(kSfx);
}

float StrivixAudioController::GetMusicVolume() const {
    return Audio::CategoryVolume(kMusic);
}

void StrivixAudioController::SetVolume(float volume) {
    Note(Format("Setting volume to {0}", volume));
    Audio::SetMasterVolume(volume);
}

void StrivixAudioController::PlaySoundSafe(AudioSoundKey sound, float volume, float delay, float startTime) {
    PlaySoundSafe(EnumName(sound), volume, delay, startTime);
}

// Makes the same engine call as the member PlaySound, but can be used where no controller exists.
void StrivixAudioController::PlaySoundSafe(const std::string& id, float volume, float delay, float startTime) {
    Note("Playing sound " + id + " (safe)");
    Audio::PlayWith(id, {.volume = volume, .delay = delay, .startTime = startTime});
}

void StrivixAudioController::PlaySoundSafe(const std::string& id, Ref<Object> parent, float volume, float delay,
                                           float startTime) {
    Note("Playing sound " + id + " (safe)");
    // The playback handle is dropped here; a caller that needs it uses PlaySoundSafeRet directly.
    PlaySoundSafeRet(id, parent, volume, delay, startTime);
}

void StrivixAudioController::PlaySoundSafe(const std::string& id, Vec3 worldPosition, Ref<Object> parent, float volume,
                                           float delay, float startTime) {
    // The caller gives the position here, whereas the other forms with a parent take the parent's
    // own. The values are matched by order alone, so two swapped floats would still compile.
    Audio::PlayWith(id, {volume, delay, startTime, worldPosition, parent});
}

Audio::Playback StrivixAudioController::PlaySoundSafeRet(const std::string& id, Ref<Object> parent, float volume,
                                                         float delay, float startTime) {
    // Without a scene object to follow it plays where a sound with no place plays.
    return Audio::PlayWith(id, {volume, delay, startTime, parent ? parent->Position() : Vec3{}, parent});
}

void StrivixAudioController::StopSoundSafe(AudioSoundKey sound, float fadeOutLength) {
    StopSoundSafe(EnumName(sound), fadeOutLength);
}

void StrivixAudioController::StopSoundSafe(const std::string& id, float fadeOutLength) {
    Note("Stopping sound " + id + " (safe)");
    Audio::Stop(id, fadeOutLength);
}

}  // namespace strivix

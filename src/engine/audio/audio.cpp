/*
 * Passes each call on to the world's AudioSystem, turning ids, playbacks and categories into
 * filters over its sounds. Music is an ordinary sound whose playback and id the system also
 * remembers.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/time.h"

namespace engine::Audio {
namespace {

using Sound = AudioSystem::Sound;

AudioSystem& Sounds() {
    return World::Use<AudioSystem>();
}

// Holds the id by reference, so the filter must be used up within the call that made it.
auto WithId(const SoundId& id) {
    return [&id](const Sound& sound) { return sound.entry->item.id == id.key; };
}

auto Only(Playback playback) {
    return [playback](const Sound& sound) { return sound.playback == playback; };
}

}  // namespace

bool OpenDevice() {
    // The old output goes first, because its voices and destructor act on the same global mixer
    // that the new one opens.
    Sounds().SetOutput(nullptr);
    std::unique_ptr<AudioOutput> device = AudioOutput::OpenDevice();
    // Read before the move, which leaves `device` null.
    const bool opened = device != nullptr;
    Sounds().SetOutput(std::move(device));
    return opened;
}

void SetListener(Ref<Object> listener) {
    Sounds().listener = listener;
}

Playback Play(const SoundId& id, float volume) {
    return PlayWith(id, {.volume = volume});
}

Playback PlayWith(const SoundId& id, const PlayOptions& options) {
    return Sounds().Play(id.key, options);
}

void Stop(const SoundId& id, float fadeOut) {
    Sounds().Stop(WithId(id), fadeOut);
}

void Stop(Playback playback, float fadeOut) {
    Sounds().Stop(Only(playback), fadeOut);
}

bool IsPlaying(const SoundId& id) {
    return Sounds().IsPlaying(WithId(id));
}

bool IsPlaying(Playback playback) {
    return Sounds().IsPlaying(Only(playback));
}

void StopCategory(std::string_view category, float fadeOut) {
    Sounds().Stop([category](const Sound& sound) { return sound.entry->category == category; }, fadeOut);
}

void StopAll(float fadeOut) {
    Sounds().Stop([](const Sound&) { return true; }, fadeOut);
}

void PlayMusic(const SoundId& id) {
    const Playback track = Play(id);
    // The new track is started before the old one is stopped, so an unknown id leaves the current
    // music playing.
    if (!track) return;
    Stop(std::exchange(Sounds().music, track));
    Sounds().musicId = id;
}

// Leaves the remembered id alone, so ReplayMusic can still start the track again.
void StopMusic(float fadeOut) {
    Stop(Sounds().music, fadeOut);
}

SoundId CurrentMusic() {
    return Sounds().musicId;
}

bool IsMusicPlaying() {
    // The fade has to be tested here, since the system counts a sound that is fading out as
    // playing.
    return Sounds().IsPlaying([](const Sound& sound) { return sound.playback == Sounds().music && !sound.fadeOut; });
}

void ReplayMusic() {
    PlayMusic(CurrentMusic());
}

float CategoryVolume(std::string_view category) {
    return Sounds().CategoryNamed(category).volume;
}

void SetCategoryVolume(std::string_view category, float volume) {
    // Sounds already playing follow at their next update, which reads the category's volume
    // afresh.
    Sounds().CategoryNamed(category).volume = Clamp01(volume);
}

void FadeInCategory(std::string_view category, float seconds) {
    // The fade belongs to the category, so a sound that starts midway joins at the level reached
    // by then.
    Sounds().CategoryNamed(category).fadeIn = {Time::Real(), seconds};
}

float MasterVolume() {
    return Sounds().masterVolume;
}

void SetMasterVolume(float volume) {
    Sounds().masterVolume = Clamp01(volume);
}

}  // namespace engine::Audio

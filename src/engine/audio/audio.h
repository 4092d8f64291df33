#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/content_key.h"
#include "engine/scene/object.h"

/// Sounds by id, in the categories that audio/*.json lists. An unknown id is silent. All of it behaves the same
/// without a sound device. Volumes are 0..1, and fades are seconds of real time.
namespace engine::Audio {

struct PlayOptions {
    /// Multiplies the item's own volume.
    float volume = 1;
    float delay = 0;
    /// Seconds into the clip.
    float startTime = 0;
    /// Where in the world it sounds, which moves it between the ears.
    std::optional<Vec3> position;
    /// The position follows this object. A looping sound ends with it.
    Ref<Object> source;
};

/// One playing of an item. False if the id was unknown.
struct Playback {
    int serial = 0;

    explicit operator bool() const { return serial != 0; }
    bool operator==(const Playback&) const = default;
};

/// Until this is called nothing is heard. Returns whether there is a device.
bool OpenDevice();

/// Whose ears hear the sounds that have a position: usually the camera. Without one they are centred.
void SetListener(Ref<Object> listener);

Playback Play(const SoundId& id, float volume = 1);
Playback PlayWith(const SoundId& id, const PlayOptions& options);
void Stop(const SoundId& id, float fadeOut = 0);
void Stop(Playback playback, float fadeOut = 0);
/// Also while it waits for its delay or fades out.
bool IsPlaying(const SoundId& id);
bool IsPlaying(Playback playback);
void StopCategory(std::string_view category, float fadeOut = 0);
void StopAll(float fadeOut = 0);

/// Replaces the current track.
void PlayMusic(const SoundId& id);
void StopMusic(float fadeOut = 0);
/// The last track played, even if it has stopped; empty before the first.
SoundId CurrentMusic();
/// False from the moment that it is stopped, so that a track that is fading out can be played again.
bool IsMusicPlaying();
void ReplayMusic();

float CategoryVolume(std::string_view category);
void SetCategoryVolume(std::string_view category, float volume);
/// Raises the whole category from silence, starting now.
void FadeInCategory(std::string_view category, float seconds);
float MasterVolume();
void SetMasterVolume(float volume);

}  // namespace engine::Audio

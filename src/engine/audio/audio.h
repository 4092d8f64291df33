#pragma once

#include <string>
#include <string_view>

#include "engine/scene/content_key.h"

/// Sounds by id, in the categories that audio/*.json lists. An unknown id is silent. All of it behaves the same
/// without a sound device. Volumes are 0..1, and fades are seconds of real time.
namespace engine::Audio {

/// Until this is called nothing is heard. Returns whether there is a device.
bool OpenDevice();

void Play(const SoundId& id, float volume = 1);
void Stop(const SoundId& id, float fadeOut = 0);
bool IsPlaying(const SoundId& id);
void StopCategory(std::string_view category, float fadeOut = 0);
void StopAll(float fadeOut = 0);

/// Replaces the current track.
void PlayMusic(const SoundId& id);
void StopMusic(float fadeOut = 0);
/// The last track played, even if it has stopped; empty before the first.
SoundId CurrentMusic();
bool IsMusicPlaying();
void ReplayMusic();

float CategoryVolume(std::string_view category);
void SetCategoryVolume(std::string_view category, float volume);
/// Applies to the items that start afterwards.
void SetCategoryFadeIn(std::string_view category, float seconds);
float MasterVolume();
void SetMasterVolume(float volume);

}  // namespace engine::Audio

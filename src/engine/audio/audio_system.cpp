/*
 * Keeps the list of sounds and settles by real time when each begins, how loud it is and when it
 * is over. Play adds a sound, Stop gives it a fade, and Run clears out finished ones and updates
 * the rest. The voice is only an optional outlet: without an output, or when it gives no voice, a
 * sound still runs its course in silence.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace engine {
namespace {

/// A sound right beside the listener is still heard in the other ear.
constexpr float kWidestPan = 0.6f;

}  // namespace

// A fade without length is complete at once. One of 2 s begun at 10 is at 0.25 when the time is
// 10.5.
float AudioSystem::Fade::At(double now) const {
    return seconds > 0 ? Clamp01(static_cast<float>((now - start) / seconds)) : 1;
}

bool AudioSystem::Sound::IsOver(double now) const {
    // A sound stopped during its delay is over at once, as there is nothing to fade.
    if (fadeOut && (!begun || fadeOut->At(now) >= 1)) return true;
    // `attached` tells a source that has gone from one that was never given.
    if (entry->item.loop) return attached && !options.source;
    // Started 2 s into a clip of 5 s, it is over after 3 s.
    return begun && now - beginsAt + options.startTime >= entry->length;
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
    // Voices must go before the output they play on. Sounds already begun stay in the list but get
    // no voice from the new output.
    for (Sound& sound : sounds_) sound.voice.reset();
    output_ = std::move(output);
}

void AudioSystem::Run(Phase phase) {
    if (phase != Phase::Effects) return;
    const double now = Time::Real();
    std::erase_if(sounds_, [now](const Sound& sound) { return sound.IsOver(now); });
    for (Sound& sound : sounds_) Update(sound, now);
}

Audio::Playback AudioSystem::Play(std::string_view id, const Audio::PlayOptions& options) {
    const SoundBank::Entry* entry = bank_.Find(id);
    if (!entry) return {};
    const double now = Time::Real();
    Sound& sound = sounds_.emplace_back(Sound{.playback = {++lastPlayback_},
                                              .entry = entry,
                                              .options = options,
                                              .beginsAt = now + std::max(options.delay, 0.0f),
                                              .attached = static_cast<bool>(options.source)});
    sound.options.startTime = std::clamp(options.startTime, 0.0f, entry->length);
    // Starts a sound without a delay now rather than at the next Run.
    Update(sound, now);
    return sound.playback;
}

void AudioSystem::Stop(const Filter& matches, float fadeOut) {
    const double now = Time::Real();
    for (Sound& sound : sounds_) {
        if (!matches(sound)) continue;
        // A second stop may hurry a fade, from the level that it has reached, but never draws it out.
        const Fade earlier = sound.fadeOut.value_or(Fade{now, fadeOut});
        // With a fade from 10 to 12, a stop at 11 over 0.5 s replaces it, but one over 3 s is
        // ignored.
        if (now + fadeOut > earlier.start + earlier.seconds) continue;
        // Carries the level reached into the new fade, which starts from full: halfway through the
        // old one, the volume is halved.
        sound.options.volume *= 1 - earlier.At(now);
        sound.fadeOut = Fade{now, fadeOut};
    }
    // Makes a stop without a fade silent immediately, as erasing the sound destroys its voice.
    std::erase_if(sounds_, [now](const Sound& sound) { return sound.IsOver(now); });
}

bool AudioSystem::IsPlaying(const Filter& matches) const {
    const double now = Time::Real();
    // Sounds that ended since the last Run are still in the list, so the time is checked too.
    return std::ranges::any_of(sounds_, [&](const Sound& sound) { return matches(sound) && !sound.IsOver(now); });
}

void AudioSystem::Update(Sound& sound, double now) {
    if (now < sound.beginsAt) return;
    const bool begins = !std::exchange(sound.begun, true);
    // Counts the fade-in and the length from the actual start, which may come later than the delay
    // asked for. GainOf below depends on it.
    if (begins) sound.beginsAt = now;

    const AudioOutput::Level level{GainOf(sound, now), PanOf(sound)};
    if (sound.voice) sound.voice->SetLevel(level);
    const SoundBank::Entry& entry = *sound.entry;
    if (begins && output_ && entry.bytes) {
        sound.voice = output_->Start({entry.item.file, entry.bytes, entry.item.loop, sound.options.startTime}, level);
    }
}

float AudioSystem::GainOf(const Sound& sound, double now) {
    const SoundItem& item = sound.entry->item;
    const Category& category = categories_[sound.entry->category];
    const float fadeIn = Fade{sound.beginsAt, item.fadeIn}.At(now) * category.fadeIn.At(now);
    const float fadeOut = sound.fadeOut ? 1 - sound.fadeOut->At(now) : 1;
    return Clamp01(masterVolume * category.volume * item.volume * sound.options.volume * fadeIn * fadeOut);
}

float AudioSystem::PanOf(Sound& sound) const {
    Audio::PlayOptions& options = sound.options;
    // The position is copied at each update, so a sound that outlasts its source stays where that
    // last was.
    if (options.source) options.position = options.source->Position();
    if (!listener || !options.position) return 0;
    // Only direction counts, not distance: straight to the right gives 0.6, straight ahead 0.
    return kWidestPan * glm::dot(Normalized(*options.position - listener->Position()), listener->Right());
}

}  // namespace engine

/*
 * Plays clips through SDL_mixer: names ending in .ogg on its single music stream, others decoded
 * whole and played on a free channel. Each voice owns what it plays and silences it when
 * destroyed. Voices hold references to the output's own records of taken channels and of the
 * streaming voice, which is why the output has to live longer.
 */
#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
// Two speakers of 2 bytes make 4. This must match the sample format that OpenDevice asks for.
constexpr Uint32 kBytesPerFrame = kSpeakers * sizeof(Sint16);
/// About 12 ms, so that a kick is heard as it is seen.
constexpr int kBufferFrames = 512;
constexpr int kChannels = 32;
constexpr int kForever = -1;
constexpr int kFullPan = 255;

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using Chunk = std::unique_ptr<Mix_Chunk, Free>;
using Music = std::unique_ptr<Mix_Music, Free>;

// SDL does not copy the memory, so the bytes must stay alive for as long as anything reads from
// it.
SDL_RWops* Open(const AudioOutput::Clip& clip) {
    return SDL_RWFromConstMem(clip.bytes->data(), static_cast<int>(clip.bytes->size()));
}

int Scaled(float share, int full) {
    return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * static_cast<float>(full)));
}

/// Plays decoded samples on a channel, which stays its own until it is destroyed.
class ChannelVoice final : public AudioOutput::Voice {
public:
    ChannelVoice(int channel, bool& taken, Chunk samples, bool loop, AudioOutput::Level level)
        : channel_(channel), taken_(taken), samples_(std::move(samples)) {
        taken_ = true;
        // Set before playing, so that nothing sounds at the level left by the channel's last user.
        SetLevel(level);
        Mix_PlayChannel(channel_, samples_.get(), loop ? kForever : 0);
    }

    // The channel is halted before the samples are freed, which happens after this body. A clip
    // that has run out still holds its channel until here, so SetLevel cannot reach another
    // voice's sound.
    ~ChannelVoice() override {
        Mix_HaltChannel(channel_);
        taken_ = false;
    }

    void SetLevel(AudioOutput::Level level) override {
        Mix_Volume(channel_, Scaled(level.gain, MIX_MAX_VOLUME));
        // Only the far side gets quieter: a pan of 0.6 gives 102 on the left and the full 255 on
        // the right.
        Mix_SetPanning(channel_, Scaled(1 - level.pan, kFullPan), Scaled(1 + level.pan, kFullPan));
    }

private:
    int channel_;
    bool& taken_;
    Chunk samples_;
};

/// Plays on the mixer's one stream, until a later voice takes it over.
class StreamVoice final : public AudioOutput::Voice {
public:
    StreamVoice(const Voice*& streaming, Music music, const AudioOutput::Clip& clip, AudioOutput::Level level)
        : streaming_(streaming), bytes_(clip.bytes), music_(std::move(music)) {
        Mix_HaltMusic();
        // From here on the earlier voice's SetLevel does nothing, so it cannot change the volume
        // of this one.
        streaming_ = this;
        SetLevel(level);
        // This call is used with no fade for its start position. Here 1 means once, whereas
        // Mix_PlayChannel counts repeats and takes 0.
        Mix_FadeInMusicPos(music_.get(), clip.loop ? kForever : 1, 0, clip.startTime);
    }

    void SetLevel(AudioOutput::Level level) override {
        if (streaming_ == this) Mix_VolumeMusic(Scaled(level.gain, MIX_MAX_VOLUME));
    }

private:
    const Voice*& streaming_;
    // Declared before the music so as to be destroyed after it, because the stream reads from
    // these bytes while it plays.
    std::shared_ptr<const std::string> bytes_;
    Music music_;  // Freeing it halts it.
};

class MixerOutput final : public AudioOutput {
public:
    MixerOutput() { Mix_AllocateChannels(kChannels); }

    ~MixerOutput() override {
        // The chunks must be freed while the mixer is still open; left to the member's own
        // destruction, they would go after it had closed.
        decoded_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<Voice> Start(const Clip& clip, Level level) override {
        return clip.file.ends_with(".ogg") ? StartStream(clip, level) : StartChannel(clip, level);
    }

private:
    std::unique_ptr<Voice> StartStream(const Clip& clip, Level level) {
        Music music(Mix_LoadMUS_RW(Open(clip), SDL_TRUE));
        if (music) return std::make_unique<StreamVoice>(streaming_, std::move(music), clip, level);
        LogError("The music {} cannot be played: {}", clip.file, Mix_GetError());
        return nullptr;
    }

    std::unique_ptr<Voice> StartChannel(const Clip& clip, Level level) {
        const Mix_Chunk* whole = Decoded(clip);
        const auto idle = std::ranges::find(taken_, false);
        if (!whole || idle == taken_.end()) return nullptr;

        // A channel repeats all that it is given, so a loop has to begin at its beginning.
        const Uint32 skipped = clip.loop ? 0 : static_cast<Uint32>(clip.startTime * kSampleRate) * kBytesPerFrame;
        // Starting at 0.5 s skips 22050 whole frames, or 88200 bytes. A start at or past the end
        // leaves nothing to play.
        if (skipped >= whole->alen) return nullptr;
        // Borrows the decoded samples without copying them, so the entry in decoded_ must stay
        // while a voice plays.
        Chunk samples(Mix_QuickLoad_RAW(whole->abuf + skipped, whole->alen - skipped));
        return std::make_unique<ChannelVoice>(idle - taken_.begin(), *idle, std::move(samples), clip.loop, level);
    }

    // A failure is kept as a null entry, so a bad file is logged once and not tried again. Loading
    // also converts to the device's format, on which the skip in bytes relies.
    const Mix_Chunk* Decoded(const Clip& clip) {
        const auto [entry, isNew] = decoded_.try_emplace(clip.file);
        if (isNew) entry->second.reset(Mix_LoadWAV_RW(Open(clip), SDL_TRUE));
        if (isNew && !entry->second) LogError("The sound {} cannot be played: {}", clip.file, Mix_GetError());
        return entry->second.get();
    }

    std::map<std::string, Chunk> decoded_;
    std::array<bool, kChannels> taken_{};
    const Voice* streaming_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The last 0 allows no other format, so the constants above hold for what is opened.
    if (started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0) {
        return std::make_unique<MixerOutput>();
    }
    LogWarning("There is no sound device, so the game is silent: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace engine

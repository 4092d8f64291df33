#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/sound_bank.h"
#include "engine/scene/world.h"

namespace engine {

/// Decides from the clock alone what is playing and how loud, and tells the output if there is one.
class AudioSystem final : public System {
public:
    /// A stretch of real time over which a gain goes from 0 to 1.
    struct Fade {
        double start = 0;
        double seconds = 0;

        float At(double now) const;
    };

    struct Category {
        float volume = 1;
        Fade fadeIn;
    };

    struct Sound {
        Audio::Playback playback;
        const SoundBank::Entry* entry;
        Audio::PlayOptions options;
        /// When its delay is over.
        double beginsAt;
        std::optional<Fade> fadeOut;
        bool begun = false;
        bool attached = false;
        std::unique_ptr<AudioOutput::Voice> voice;

        bool IsOver(double now) const;
    };

    using Filter = std::function<bool(const Sound&)>;

    void SetOutput(std::unique_ptr<AudioOutput> output);
    void Run(Phase phase) override;

    Audio::Playback Play(std::string_view id, const Audio::PlayOptions& options);
    void Stop(const Filter& matches, float fadeOut);
    bool IsPlaying(const Filter& matches) const;
    Category& CategoryNamed(std::string_view name) { return categories_[std::string(name)]; }

    float masterVolume = 1;
    Ref<Object> listener;
    SoundId musicId;
    Audio::Playback music;

private:
    void Update(Sound& sound, double now);
    float GainOf(const Sound& sound, double now);
    float PanOf(Sound& sound) const;

    SoundBank bank_;
    std::map<std::string, Category> categories_;
    std::unique_ptr<AudioOutput> output_;
    std::vector<Sound> sounds_;
    int lastPlayback_ = 0;
};

}  // namespace engine

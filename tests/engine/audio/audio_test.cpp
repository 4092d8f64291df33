/*
 * Drives the audio calls through a world whose time moves only by the frames a test runs. Most
 * tests swap the real device for an output that records the level of each sounding voice in a map,
 * so volumes, fades and pan can be read as numbers. One test plays without any output, and the
 * last one opens the real mixer and looks at the samples it writes.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/audio/audio_system.h"
#include "engine/audio/clip_length.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr float kClose = 1e-3f;

/// A second of a square wave: 8-bit mono at 8000 Hz.
std::string OneSecondWav() {
    const auto number = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    std::string samples(8000, '\x20');
    // A period is 20 samples, 10 low and 10 high, so the tone is 400 Hz; both levels lie 96 from
    // the 8-bit midpoint of 128.
    for (size_t i = 0; i < samples.size(); i += 20) samples.replace(i, 10, 10, '\xE0');
    // The RIFF size is the 36 header bytes after it plus 8000 samples. Two of the numbers each
    // pack a pair of 16-bit fields, low half first: 0x10001 is PCM and one channel, 0x80001 is one
    // byte per frame and 8 bits per sample.
    return "RIFF" + number(8036) + "WAVEfmt " + number(16) + number(0x10001) + number(8000) + number(8000) +
           number(0x80001) + "data" + number(8000) + samples;
}

/// Keeps the level of each file that is sounding.
class FakeOutput final : public AudioOutput {
public:
    using Levels = std::multimap<std::string, Level>;

    explicit FakeOutput(Levels& levels) : levels_(levels) {}

    std::unique_ptr<Voice> Start(const Clip& clip, Level level) override {
        // The voice keeps the iterator of its own entry. Multimap iterators survive other inserts
        // and erases, so one file can sound twice and each voice still removes just its own level.
        return std::make_unique<FakeVoice>(levels_, levels_.emplace(clip.file, level));
    }

private:
    struct FakeVoice final : Voice {
        FakeVoice(Levels& levels, Levels::iterator own) : levels(levels), own(own) {}
        ~FakeVoice() override { levels.erase(own); }
        void SetLevel(Level level) override { own->second = level; }

        Levels& levels;
        Levels::iterator own;
    };

    Levels& levels_;
};

class AudioTest : public WorldTest {
protected:
    AudioTest() {
        Content::AddFile("audio/test_effects.json", R"({"category": "SFX", "items": [
            {"id": "Thud", "file": "thud.wav", "volume": 0.5}, {"id": "Lost", "file": "lost.wav"}]})");
        Content::AddFile("audio/test_music.json", R"({"category": "Music", "items": [
            {"id": "March", "file": "march.wav", "loop": true},
            {"id": "Waltz", "file": "waltz.wav", "loop": true, "fadeIn": 2}]})");
        for (const char* file : {"thud.wav", "march.wav", "waltz.wav"}) Content::AddFile(file, OneSecondWav());
    }

    // The output and its voices refer to levels, so the output is taken away here, before the
    // members are destroyed.
    ~AudioTest() override { World::Use<AudioSystem>().SetOutput(nullptr); }

    void Listen() { World::Use<AudioSystem>().SetOutput(std::make_unique<FakeOutput>(levels)); }
    // -1 means the file is not sounding, which differs from a voice faded to 0.
    float Gain(const std::string& file) { return levels.contains(file) ? levels.find(file)->second.gain : -1; }

    void Pass(double seconds) { RunFrames(1, seconds); }

    FakeOutput::Levels levels;
};

TEST_F(AudioTest, ASoundLastsAsLongAsItsClipWithoutADevice) {
    const Audio::Playback whole = Audio::Play("Thud");
    // Starts after 0.5 s with 0.25 s of the clip left, so it ends at 0.75 s: playing at 0.5, over
    // at 0.8. The whole clip ends at 1.0, between the checks at 0.8 and 1.1.
    const Audio::Playback tail = Audio::PlayWith("Thud", {.delay = 0.5f, .startTime = 0.75f});
    Pass(0.5);
    EXPECT_TRUE(Audio::IsPlaying(tail));
    Pass(0.3);
    EXPECT_FALSE(Audio::IsPlaying(tail));
    EXPECT_TRUE(Audio::IsPlaying(whole));
    Pass(0.3);
    EXPECT_FALSE(Audio::IsPlaying("Thud"));
}

TEST_F(AudioTest, VolumesMultiplyAndAStopFadesFromWhereItIs) {
    Listen();
    Audio::SetMasterVolume(0.8f);
    Audio::SetCategoryVolume("SFX", 0.5f);
    Audio::Play("Thud", 0.5f);
    Audio::PlayMusic("March");
    // Master 0.8 × category 0.5 × item 0.5 × call 0.5 = 0.1.
    EXPECT_NEAR(Gain("thud.wav"), 0.1f, kClose);

    Audio::StopCategory("Music", 2);
    Pass(0.5);
    // The slower stop must not stretch the fade under way: from 0.8 over 2 s the gain is 0.4 after
    // 1 s. The quicker stop below then starts from 0.4, giving 0.2 after half of its 0.5 s.
    Audio::Stop("March", 10);
    Pass(0.5);
    EXPECT_NEAR(Gain("march.wav"), 0.4f, kClose);
    Audio::Stop("March", 0.5f);
    Pass(0.25);
    EXPECT_NEAR(Gain("march.wav"), 0.2f, kClose);
    Pass(0.25);
    EXPECT_TRUE(levels.empty());
}

TEST_F(AudioTest, OneTrackPlaysAtATimeAndCanBePlayedAgain) {
    Listen();
    EXPECT_FALSE(Audio::CurrentMusic());
    Audio::PlayMusic("March");
    Audio::PlayMusic("Waltz");
    // An unknown id leaves the current track alone.
    Audio::PlayMusic("Unknown");
    Audio::FadeInCategory("Music", 4);
    Pass(1);
    EXPECT_EQ(levels.size(), 1U);
    // After 1 s the track's own 2 s fade is at 0.5 and the category's 4 s fade at 0.25; the two
    // multiply.
    EXPECT_NEAR(Gain("waltz.wav"), 0.5f * 0.25f, kClose);

    Audio::StopMusic(1);
    EXPECT_FALSE(Audio::IsMusicPlaying());
    // A stopped track stays current while it fades, which is what ReplayMusic needs to start it
    // again.
    EXPECT_EQ(Audio::CurrentMusic().key, "Waltz");
    Audio::ReplayMusic();
    Pass(60);
    EXPECT_TRUE(Audio::IsMusicPlaying());
    EXPECT_EQ(levels.size(), 1U);
}

TEST_F(AudioTest, AnAttachedLoopFollowsItsObjectAndEndsWithIt) {
    Listen();
    const Ref<Object> band = Object::Create("Band");
    Audio::SetListener(Object::Create("Camera"));
    Audio::PlayWith("March", {.source = band});
    // Moved and destroyed before the next frame: the first pass still places the sound at the new
    // position, on the left, and the second ends it.
    band->SetPosition({-5, 0, 5});
    band->Destroy();
    Pass(0.1);
    ASSERT_EQ(levels.size(), 1U);
    EXPECT_LT(levels.begin()->second.pan, -0.3f);
    Pass(0.1);
    EXPECT_TRUE(levels.empty());
}

TEST_F(AudioTest, AMissingFileIsSilentAndLoggedOnce) {
    Listen();
    int lines = 0;
    const ScopedLogSink count([&](LogLevel, std::string_view) { ++lines; });
    for (const char* id : {"Lost", "Lost", "Unknown"}) Audio::Play(id);
    EXPECT_TRUE(levels.empty());
    // Three plays give one line in all, so a repeated failure adds nothing.
    EXPECT_EQ(lines, 1);
    // 30 bytes end inside the format chunk, before any data size.
    EXPECT_FALSE(ClipLength(OneSecondWav().substr(0, 30)));
}

TEST_F(AudioTest, TheMixerSoundsEffectsAndStreamedMusic) {
    const TemporaryFolder folder;
    const Path recording = folder / "speakers.raw";
    // SDL's disk driver writes the mixed samples to a file instead of a device. It takes its
    // settings from the environment, so they are set before the device is opened.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const auto heard = [&] { return ReadFile(recording).value_or("").find_first_not_of('\0') != std::string::npos; };

    for (const char* id : {"Thud", "QVD_Opening"}) {
        ASSERT_TRUE(Audio::OpenDevice());
        Audio::Play(id);
        Pass(0.5);
        // The mixer works in real time, not in frame time, so this polls for up to 10 s.
        for (int tries = 0; tries < 1000 && !heard(); ++tries) usleep(10'000);
        EXPECT_TRUE(heard()) << id;
        EXPECT_TRUE(Audio::IsPlaying(id));
        Audio::StopAll();
    }
}

}  // namespace
}  // namespace engine

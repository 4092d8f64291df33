/*
 * Checks the fade of music and the playing of sounds in StrivixAudioController by the gain at
 * which each file sounds. The fixture registers two silent looping clips and installs an output
 * whose voices write their gain into a map that the fixture owns. A test plays a key, runs frames
 * for a stated time and then reads the map, where a file without an entry counts as not sounding.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_system.h"
#include "match_ui/audio/strivix_audio_controller.h"
#include "support/world_test.h"

namespace strivix {
namespace {

/// Keeps the gain of each file that is sounding.
class GainsOutput final : public AudioOutput {
public:
    explicit GainsOutput(std::map<std::string, float>& gains) : gains_(gains) {}

    std::unique_ptr<Voice> Start(const Clip& clip, Level level) override {
        gains_[clip.file] = level.gain;
        return std::make_unique<GainVoice>(gains_, clip.file);
    }

private:
    // An entry lasts as long as its voice: Start writes it, SetLevel changes it and the destructor
    // erases it. Two voices of the same file would share one entry, and the first to end would
    // remove it for both.
    struct GainVoice final : Voice {
        GainVoice(std::map<std::string, float>& gains, std::string file) : gains(gains), file(std::move(file)) {}
        ~GainVoice() override { gains.erase(file); }
        void SetLevel(Level level) override { gains[file] = level.gain; }

        std::map<std::string, float>& gains;
        std::string file;
    };

    std::map<std::string, float>& gains_;
};

class AudioControllerTest : public WorldTest {
protected:
    AudioControllerTest() {
        Content::AddFile("audio/music.json", R"({"category": "Music", "items": [
            {"id": "QVD_Opening", "file": "opening.wav", "loop": true},
            {"id": "HS_Chill", "file": "chill.wav", "loop": true}]})");
        // A second of silence: 8-bit mono at 8000 Hz.
        const auto number = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
        // The size 8036 is the 8000 samples plus 36 bytes of header that follow the size field.
        // Two pairs of 16-bit fields are packed low half first: 0x10001 is PCM and one channel,
        // 0x80001 is one byte per frame and 8 bits per sample. Unsigned 8-bit silence is 0x80, not
        // zero.
        const std::string wav = "RIFF" + number(8036) + "WAVEfmt " + number(16) + number(0x10001) + number(8000) +
                                number(8000) + number(0x80001) + "data" + number(8000) + std::string(8000, '\x80');
        for (const char* file : {"opening.wav", "chill.wav"}) Content::AddFile(file, wav);
        World::Use<AudioSystem>().SetOutput(std::make_unique<GainsOutput>(gains));
        audio = Object::Create("Audio")->Add<StrivixAudioController>();
    }

    // The map is a member and so dies before the base fixture; the output that refers to it is
    // taken out first.
    ~AudioControllerTest() override { World::Use<AudioSystem>().SetOutput(nullptr); }

    float Gain(const std::string& file) { return gains.contains(file) ? gains[file] : -1; }

    std::map<std::string, float> gains;
    Ref<StrivixAudioController> audio;
};

TEST_F(AudioControllerTest, OnlyTheFirstMusicFadesInOverFiveSeconds) {
    audio->PlayMusic(AudioMusicKey::QVD_Opening);
    RunFrames(1, 2.5);
    EXPECT_NEAR(Gain("opening.wav"), 0.5f, 0.02f);
    RunFrames(1, 2.5);
    EXPECT_NEAR(Gain("opening.wav"), 1, 0.001f);

    audio->PlayMusic(AudioMusicKey::HS_Chill);
    RunFrames(1, 0.1);
    // A five-second fade would have brought this second track only to 0.02 after 0.1 s.
    EXPECT_NEAR(Gain("chill.wav"), 1, 0.001f);
    EXPECT_EQ(Gain("opening.wav"), -1);

    audio->PlayMusic(AudioMusicKey::HS_Chill);
    RunFrames(1, 0.1);
    EXPECT_NEAR(Gain("chill.wav"), 1, 0.001f);
}

TEST_F(AudioControllerTest, ASoundForAnObjectThatIsGoneStillPlays) {
    const Ref<Object> gone = Object::Create("Gone");
    gone->Destroy();
    RunFrames();
    EXPECT_NO_THROW(StrivixAudioController::PlaySoundSafeRet("HS_Chill", gone, 1, 0, 0));
    RunFrames(1, 0.1);
    EXPECT_NEAR(Gain("chill.wav"), 1, 0.001f);
}

}  // namespace
}  // namespace strivix

#pragma once

#include <memory>
#include <string>

namespace engine {

/// Where sound comes out. It decides nothing: what plays, for how long and how loud is settled above it.
class AudioOutput {
public:
    struct Level {
        /// 0 to 1.
        float gain = 1;
        /// -1 is left and 1 is right.
        float pan = 0;

        bool operator==(const Level&) const = default;
    };

    struct Clip {
        std::string file;
        /// The whole file.
        std::shared_ptr<const std::string> bytes;
        bool loop = false;
        /// Seconds into the clip.
        float startTime = 0;
    };

    /// One sounding clip, which falls silent when this is destroyed. It must not outlive its output.
    class Voice {
    public:
        virtual ~Voice() = default;
        virtual void SetLevel(Level level) = 0;
    };

    /// The system's sound device, or null when there is none. Ogg files are streamed, one at a time.
    static std::unique_ptr<AudioOutput> OpenDevice();

    virtual ~AudioOutput() = default;

    /// Null when the clip cannot be played or every channel is busy.
    virtual std::unique_ptr<Voice> Start(const Clip& clip, Level level) = 0;
};

}  // namespace engine

/*
 * Holds the settings for playing a sound and the progress of one being played. The code that
 * drives playback writes through AudioPlayerData's setters and then calls DispatchEvents, which
 * compares the new position with the last one and raises the events. Code given a const
 * IAudioPlayerData can read the progress but not set it.
 */
#pragma once

#include "app/common.h"

namespace strivix {

/// How to play an item.
struct AudioPlaySettings {
    SoundId ID;
    uint32_t AudioChannel = 0;
    float StartTime = 0;  ///< Seconds.
    bool Loop = false;
    // Defaults to 0 rather than to full volume, so a request has to state it.
    float Volume = 0;
};

/// How far an item has played.
class IAudioPlayerData {
public:
    using FinishedPlaying = Event<const IAudioPlayerData&>;
    using Looped = Event<const IAudioPlayerData&>;

    virtual ~IAudioPlayerData() = default;

    FinishedPlaying OnFinishedPlaying;
    Looped OnLoop;

    virtual const SoundId& Id() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual float Position() const = 0;
    virtual bool HasStartedPlaying() const = 0;
    virtual bool HasEnded() const = 0;
    virtual int LoopCount() const = 0;
    virtual bool IsLooping() const = 0;
    virtual float Volume() const = 0;
};

class AudioPlayerData final : public IAudioPlayerData {
public:
    explicit AudioPlayerData(SoundId item) : id(std::move(item)) {}

    const SoundId& Id() const override { return id; }
    bool IsPlaying() const override { return playing; }
    float Position() const override { return position; }
    bool HasStartedPlaying() const override { return started; }
    bool HasEnded() const override { return ended; }
    int LoopCount() const override { return loops; }
    bool IsLooping() const override { return looping; }
    float Volume() const override { return volume; }

    void SetIsPlaying(bool value);
    void SetIsLooping(bool value) { looping = value; }
    void SetPosition(float value) { position = value; }
    void SetVolume(float value) { volume = value; }
    /// Call it after each change of the position.
    void DispatchEvents();

private:
    SoundId id;
    // Neither started nor ended goes back to false, so one object reports at most one finish.
    bool playing = false, started = false, ended = false, looping = false;
    // lastPosition is the position at the previous DispatchEvents; for a looping item, a lower one
    // now means a loop.
    float position = 0, lastPosition = 0, volume = 0;
    int loops = 0;
};

}  // namespace strivix

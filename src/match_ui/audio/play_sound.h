#pragma once

#include "app/common.h"
#include "engine/physics/contact.h"
#include "match_ui/audio/audio_keys.h"

namespace strivix {

/// A sound as a scene file chooses it.
class PresetSound : public Component {
public:
    void Describe(Description& description) override;

protected:
    std::string Id() const { return soundKeyStringOverride ? soundKeyStringOverride.key : EnumName(sound); }

    float delay = 0;  ///< Seconds.
    float volume = 1;

private:
    AudioSoundKey sound{};
    SoundId soundKeyStringOverride;  ///< If there is one, it is played instead.
};

/// Plays when something happens to its object.
class PlaySound final : public PresetSound, public ContactListener {
public:
    ENGINE_NESTED_ENUM(Trigger, Start, Create, Destroy, ContactEnter, ContactExit, Enable, Disable)

    void PlayAudio();

    void Describe(Description& description) override;

private:
    void OnStart() override { On(Trigger::Start); }
    void OnCreate() override { On(Trigger::Create); }
    void OnDestroy() override { On(Trigger::Destroy); }
    void OnContactEnter(const Contact&) override { On(Trigger::ContactEnter); }
    void OnContactExit(const Contact&) override { On(Trigger::ContactExit); }
    void OnEnable() override { On(Trigger::Enable); }
    void OnDisable() override { On(Trigger::Disable); }
    void On(Trigger event);

    Trigger trigger = Trigger::Start;
};

/// Plays when a control or a clip's event calls it.
class PlaySoundFromEvent final : public PresetSound {
public:
    void PlayPresetSound() { PlaySound(Id(), volume, delay); }
    void PlaySound(const std::string& id, float loudness, float wait);
    /// From now on the preset too plays at once and at full volume.
    void PlayCustomSound(const std::string& id);
    void PlayCustomSound(AudioSoundKey key) { PlayCustomSound(EnumName(key)); }

    void Describe(Description& description) override;

private:
    bool spatialized = false;          ///< It sounds from its object...
    bool spatializedInParent = false;  ///< ...or from that one's parent.
};

}  // namespace strivix

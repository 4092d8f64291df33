/*
 * Passes sounds chosen in scene files on to the static calls of StrivixAudioController, so no
 * audio controller has to be looked up. One component plays on the single object event it is set
 * to; the other plays when called, and can place its sound at its own object or that object's
 * parent.
 */
#include "match_ui/audio/play_sound.h"

#include "engine/scene/description.h"
#include "match_ui/audio/strivix_audio_controller.h"

namespace strivix {

ENGINE_COMPONENT(PlaySound);
ENGINE_COMPONENT(PlaySoundFromEvent);

void PresetSound::Describe(Description& description) {
    ENGINE_FIELDS(description, sound, soundKeyStringOverride, delay, volume);
}

void PlaySound::Describe(Description& description) {
    PresetSound::Describe(description);
    ENGINE_FIELDS(description, trigger);
    ENGINE_METHOD(description, PlayAudio);
}

void PlaySound::PlayAudio() {
    StrivixAudioController::PlaySoundSafe(Id(), volume, delay);
}

void PlaySound::On(Trigger event) {
    if (event == trigger) PlayAudio();
}

void PlaySoundFromEvent::Describe(Description& description) {
    PresetSound::Describe(description);
    ENGINE_FIELDS(description, spatialized, spatializedInParent);
    ENGINE_METHOD(description, PlayPresetSound);
    // PlayCustomSound is overloaded, so this typed pointer picks the string form to register.
    void (PlaySoundFromEvent::*playById)(const std::string&) = &PlaySoundFromEvent::PlayCustomSound;
    description.AddMethod("PlayCustomSound", this, playById);
}

void PlaySoundFromEvent::PlaySound(const std::string& id, float loudness, float wait) {
    if (!spatialized) return StrivixAudioController::PlaySoundSafe(id, loudness, wait);
    // An object at the top of the scene has no parent and sounds from itself, even if the parent
    // was asked for.
    const Ref<Object> source = spatializedInParent && Self()->Parent() ? Self()->Parent() : Self();
    StrivixAudioController::PlaySoundSafe(id, source, loudness, wait, 0);
}

void PlaySoundFromEvent::PlayCustomSound(const std::string& id) {
    delay = 0;
    volume = 1;
    PlaySound(id, volume, delay);
}

}  // namespace strivix

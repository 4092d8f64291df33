/*
 * Ties the sliders and switches to a shared settings record and to the audio controller. A slider
 * move goes straight to both. A switch press first opens a question, and only its confirmation
 * changes the switch, then the record, then tells the listeners. Edit has to run before a slider
 * or switch is used, since it sets the record and wires the handlers.
 */
#include "menus/settings/settings_rows.h"

#include "app/localisation/translate.h"
#include "app/ui/alert_view.h"
#include "engine/scene/description.h"
#include "engine/ui/slider.h"
#include "match_ui/audio/i_audio_controller.h"
#include "menus/settings/button_switch.h"

namespace strivix {
namespace {

// Takes down the busy indicator before asking. Only an OK action is passed on, so a refusal has
// nothing to run.
void Confirm(std::string_view questionKey, Action onOk) {
    AlertView::HideActivityIndicator();
    AlertView::ShowPopupWithTwoOptions(Translate("alert"), Translate(questionKey), std::move(onOk));
}

}  // namespace

ENGINE_COMPONENT(SettingsRows);

void SettingsRows::Describe(Description& description) {
    ENGINE_FIELDS(description, musicSlider, sfxSlider, dynamicJoystick, mirrorJoystick);
}

void SettingsRows::Edit(Shared<SettingsData> record, Ref<IAudioController> audioController) {
    settings = std::move(record);
    audio = audioController;
    // The sliders take their positions from the audio controller, not from `record`. The caller
    // has to apply the record's volumes there first if the two are to match.
    GetSoundValues();
    // Edit may run again with another record. Removing the old listener first keeps one slider
    // move from being handled twice.
    musicSlider->onValueChanged.RemoveAll(this);
    musicSlider->onValueChanged.Add(this, &SettingsRows::ChangeMusicVolume);
    sfxSlider->onValueChanged.RemoveAll(this);
    sfxSlider->onValueChanged.Add(this, &SettingsRows::ChangeSFXVolume);
    dynamicJoystick->SetOnRequest({this, &SettingsRows::RequestDynamicJoystick});
    mirrorJoystick->SetOnRequest({this, &SettingsRows::RequestMirror});
}

void SettingsRows::ShowControls(JoystickType joystick, bool isMirrored) {
    dynamicJoystick->Show(joystick == JoystickType::Dynamic);
    mirrorJoystick->Show(isMirrored);
}

void SettingsRows::GetSoundValues() {
    musicSlider->SetValueQuietly(audio->GetMusicVolume());
    sfxSlider->SetValueQuietly(audio->GetSFXVolume());
}

void SettingsRows::ChangeMusicVolume(float value) {
    audio->SetMusicVolume(value);
    settings->musicVolume = value;
}

void SettingsRows::ChangeSFXVolume(float value) {
    audio->SetSFXVolume(value);
    settings->sfxVolume = value;
}

void SettingsRows::RequestDynamicJoystick(bool turnOn) {
    // Show runs here and not on the press, so a declined question leaves both the switch and the
    // record as they were. The record is written before the event, so a listener that reads it
    // finds the new value.
    const auto change = [this, turnOn] {
        dynamicJoystick->Show(turnOn);
        settings->joystick = turnOn ? JoystickType::Dynamic : JoystickType::Fixed;
        onJoystickChanged.Raise(settings->joystick);
    };
    Confirm(turnOn ? "turn.on.dynamic.joystick" : "turn.off.dynamic.joystick", {this, change});
}

void SettingsRows::RequestMirror(bool turnOn) {
    const auto change = [this, turnOn] {
        mirrorJoystick->Show(turnOn);
        settings->mirrorControls = turnOn;
        onMirrorChanged.Raise(turnOn);
    };
    Confirm(turnOn ? "turn.on.mirror.joystick" : "turn.off.mirror.joystick", {this, change});
}

}  // namespace strivix

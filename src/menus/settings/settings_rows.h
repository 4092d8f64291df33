#pragma once

#include "app/records/settings_data.h"

namespace strivix {

class ButtonSwitch;
class IAudioController;

/// The volumes, the joystick and the mirroring, which both the settings and the pause screen offer.
class SettingsRows final : public Component {
public:
    /// From now on the rows write into `record`, which they never store. Volumes are heard at once.
    void Edit(Shared<SettingsData> record, Ref<IAudioController> audioController);
    void ShowControls(JoystickType joystick, bool isMirrored);

    void Describe(Description& description) override;

    // After the player has confirmed.
    Event<JoystickType> onJoystickChanged;
    Event<bool> onMirrorChanged;

private:
    void GetSoundValues();
    void ChangeMusicVolume(float value);
    void ChangeSFXVolume(float value);
    void RequestDynamicJoystick(bool turnOn);
    void RequestMirror(bool turnOn);

    Ref<Slider> musicSlider, sfxSlider;
    Ref<ButtonSwitch> dynamicJoystick, mirrorJoystick;

    Shared<SettingsData> settings;
    Ref<IAudioController> audio;
};

}  // namespace strivix

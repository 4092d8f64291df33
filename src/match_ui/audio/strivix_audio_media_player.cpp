/*
 * Picks music by scene and by the screen shown in it. Construction and every later scene load lead
 * to ActivateEvents, which moves the subscription from the old screen to one screen of the new
 * scene. Showing the boot screen stops the music, while the menu starts a track on loading and
 * chooses again when its dashboard appears. In other scenes the screen is only logged.
 */
#include "match_ui/audio/strivix_audio_media_player.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_scene_controller.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/ui_base_panel.h"
#include "app/ui/view_resource.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "match_ui/audio/i_audio_controller.h"

namespace strivix {

StrivixAudioMediaPlayer::StrivixAudioMediaPlayer(IControllerManager* hub) : controllerManager(hub) {
    hub->getSceneController()->OnSceneLoaded.Add(this, &StrivixAudioMediaPlayer::ActivateEvents);
    // The scene that is already loaded will not announce itself again, so it is handled here.
    ActivateEvents();
}

void StrivixAudioMediaPlayer::ActivateEvents() {
    const std::string scene = controllerManager->getSceneController()->GetCurrentSceneName();
    XDebug::Log("[Media Player]: Activating events for current scene " + scene, Mask::Sound);
    const Ref<ViewResource> screens = Scenes::Find<ViewResource>();
    // A scene without a ViewResource changes nothing: the music and the earlier subscription stay.
    if (!screens) return;
    // Has to happen before ListenTo replaces `view`. If the same screen were found again, its
    // handler would otherwise run twice each time it is shown.
    if (view) view->onPanelActivated.RemoveAll(this);

    if (scene == Constants::SCENE_BOOT) {
        ListenTo(screens->BOOT_UI_PANEL, {this, &StrivixAudioMediaPlayer::BootViewAudio});
    } else if (scene == Constants::SCENE_MENU) {
        controllerManager->getAudioController()->PlayMusic(AudioMusicKey::QVD_Opening);
        ListenTo(screens->DASHBOARD_UI_PANEL, {this, &StrivixAudioMediaPlayer::DashView_onPanelActivated});
    } else {
        ListenTo(screens->GAME_BUTTONS_PANEL, {this, &StrivixAudioMediaPlayer::GameView_onPanelActivated});
    }
}

void StrivixAudioMediaPlayer::ListenTo(Ref<CanvasGroup> panel, Action onShown) {
    view = panel ? panel->Self()->GetInParent<UIBasePanel>() : nullptr;
    if (view) view->onPanelActivated.Add(std::move(onShown));
}

void StrivixAudioMediaPlayer::BootViewAudio() {
    controllerManager->getAudioController()->StopMusic();
    XDebug::Log("[Media Player]: SKIP boot view music", Mask::Sound);
}

void StrivixAudioMediaPlayer::DashView_onPanelActivated() {
    XDebug::Log("[Media Player]: Playing dashboard view music", Mask::Sound);
    const Ref<IAudioController> audio = controllerManager->getAudioController();
    const Shared<StrivixPlayerData> save = controllerManager->getCurrentPlayerData();
    audio->StopMusic(AudioMusicKey::BG_FarWest);
    // Without a save, or with `shopftue` unset, this asks for the track the menu began on loading,
    // which then plays on without a restart.
    audio->PlayMusic(save && save->shopftue ? AudioMusicKey::HS_Chill : AudioMusicKey::QVD_Opening);
}

void StrivixAudioMediaPlayer::GameView_onPanelActivated() {
    XDebug::Log("[Media Player]: Playing game view music", Mask::Sound);
}

}  // namespace strivix

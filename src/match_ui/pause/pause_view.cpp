/*
 * Runs the pause panel from opening to leaving. The match screens come in through Initialize or
 * InitializeNetworkPause, a scene's own set-up through the pause event, and these ways share the
 * settings copy that the rows edit and the wiring of the buttons. The game's time scale is the
 * state to watch: offline and event openings set it to 0, and OnDeactivated sets it back to 1.
 * Quitting asks first, then either loses the match on purpose or loads another scene, which puts
 * time back by a callback of its own.
 */
#include "match_ui/pause/pause_view.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_scene_controller.h"
#include "app/localisation/translate.h"
#include "app/main_application.h"
#include "app/ui/alert_view.h"
#include "app/ui/overlay_view.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"
#include "liveops/events/i_events_controller.h"
#include "match/game_controller.h"
#include "match_ui/audio/i_audio_controller.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "match_ui/result/event_stage.h"
#include "menus/settings/settings_rows.h"
#include "players/game_play_events.h"
#include "players/input/variable_joystick.h"
#include "pvp/match/network_game_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr char kExitReason[] = "QuitButton";
/// Of the opening on the pause event.
constexpr float kEventOpeningSeconds = 0.3f;

}  // namespace

ENGINE_COMPONENT(PauseView);

void PauseView::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, rect, rows, controlsButton, quitButton, resumeButton, controls, note);
    ENGINE_METHOD(description, EventSubscribe);
    ENGINE_METHOD(description, InactivePauseGO);
    ENGINE_METHOD(description, OnGamePause);
}

void PauseView::Initialize(IControllerManager* hub, Ref<GameController> gameController) {
    XDebug::Log("<b>GameController Pause</b> View Initialized", Mask::UI);
    this->gameController = gameController;
    networkGameController = nullptr;  // The panel may have served an online match before.
    // Settled before Open, which picks the note from it. A match against a bot counts as PvP, so
    // the note reads "pause.goes_on" and the time scale below is left alone.
    isPvp = isPvp || GameController::isPvpBotMode();
    Open(hub);
    if (!isPvp) Time::SetScale(0);
    XDebug::Log(Format("<b>GameController Pause</b> View Initialized (PVP:{0})", isPvp), Mask::UI);
}

// Clearing the offline match matters later: IsMatchOver then answers from `hasMatchEnded`, and
// Forfeit reaches the online match alone. Time is not stopped here.
void PauseView::InitializeNetworkPause(IControllerManager* hub, Ref<NetworkGameController> networkGameController) {
    this->networkGameController = networkGameController;
    gameController = nullptr;
    isPvp = true;
    Open(hub);
    XDebug::Log(Format("<b>NetGameController Pause</b> View Initialized (PVP:{0})", isPvp), Mask::UI);
}

void PauseView::Open(IControllerManager* hub) {
    // The transition ignores the time scale, because Initialize sets that to 0 right after Open
    // and the panel would otherwise stand still half open.
    initializeJumpBackView(Self()->Get<CanvasGroup>(), hub, rect, /*shouldIgnoreTimeScale=*/true);
    UpdateView();
    WireControls();
    note->SetText(Translate(isPvp ? "pause.goes_on" : "pause.waits"));
    Self()->SetAsLastSibling();  // In front of a goal's banner.
    ActivateView();
}

// ---- Opening on the pause event

void PauseView::EventSubscribe() {
    // Removed before it is added, so that a second call does not leave two handlers, which would
    // open the panel twice for one event.
    GamePlayEvents::pauseGame.Remove(this, &PauseView::OnGamePause);
    GamePlayEvents::pauseGame.Add(this, &PauseView::OnGamePause);
}

void PauseView::OnGamePause() {
    // No hub is passed in on this path, so the application's is taken. It may still be null, hence
    // the checks before UpdateView and in OnPauseGame.
    if (!controllerManager) controllerManager = MainApplication::Hub();
    // Its own group and card, so that Resume closes it as it closes a panel opened by the match screen.
    initializeJumpBackView(Self()->Get<CanvasGroup>(), controllerManager, rect, /*shouldIgnoreTimeScale=*/true);
    // The start of both tweens, set before the panel becomes active so that it does not appear at
    // full size first.
    rect->Self()->SetLocalScale(Vec3(0));
    parentPanel->SetAlpha(0);
    Self()->SetActive(true);
    Self()->SetAsLastSibling();
    if (controllerManager) UpdateView();
    WireControls();
    note->SetText(Translate("pause.waits"));  // It stops time once it has opened.
    Tweens::Fade(parentPanel, 1, kEventOpeningSeconds).SetEase(Ease::OutBack).SetUnscaled();
    // The end of the growing, not of the fade, stops time. Both last 0.3 seconds and run unscaled,
    // so their length does not depend on the time scale.
    Tweens::Scale(rect->Self(), 1.0f, kEventOpeningSeconds)
        .SetEase(Ease::InBack)
        .SetUnscaled()
        .OnComplete({this, &PauseView::OnPauseGame});
}

void PauseView::OnPauseGame() {
    Time::SetScale(0);
    if (controllerManager) controllerManager->getAudioController()->StopCategory(AudioCategory::SFX);
}

void PauseView::OnDestroy() {
    // The event is static and outlives the panel. A handler left on it would be called on a
    // destroyed object.
    GamePlayEvents::pauseGame.RemoveAll(this);
}

void PauseView::UpdateView() {
    const auto stored =
        FromJsonText<SettingsData>(controllerManager->getPlayfabDataProvider()->GetString(SettingsData::kKey));
    // Stays false if the text is missing or does not parse. The player then sees the defaults, and
    // StoreSettings does not write them.
    isStored = stored.has_value();
    // The rows edit this shared object, and StoreSettings later writes the same one.
    _data = New<SettingsData>(stored.value_or(SettingsData()));
    rows->Edit(_data, controllerManager->getAudioController());
    const Ref<VariableJoystick> joystick = controls->getVariableJoystick();
    // Joystick type and mirroring are read from the match's live joystick, not from the stored
    // settings.
    rows->ShowControls(joystick->GetJoystickType(), joystick->mirrorJoystick());
}

void PauseView::WireControls() {
    controlsButton->SetOnClick({this, &PauseView::OnClickControlsButton});
    quitButton->SetOnClick({this, &PauseView::OnClickQuitButton});
    resumeButton->SetOnClick({this, &PauseView::OnClickResumeButton});
    // The panel is wired at every opening, so old handlers go first. Otherwise one change would
    // run them once per opening so far.
    rows->onJoystickChanged.RemoveAll(this);
    rows->onJoystickChanged.Add(this, [this](JoystickType type) { controls->getVariableJoystick()->SetMode(type); });
    rows->onMirrorChanged.RemoveAll(this);
    // The flag is passed on negated: a mirrored layout calls InvertControls(false).
    rows->onMirrorChanged.Add(this, [this](bool isMirrored) { controls->InvertControls(!isMirrored); });
}

void PauseView::StoreSettings() {
    if (isStored) controllerManager->getPlayfabDataProvider()->SetString(SettingsData::kKey, ToJsonText(*_data));
}

void PauseView::OnClickControlsButton() {
    // A tap during the closing transition would lay the help over a panel that is going away.
    if (!IsClosing()) OverlayView::ShowTutorialUI(controllerManager);
}

// ---- Closing

void PauseView::OnClickResumeButton() {
    DeactivateView();
    // Stored at once, without waiting for the closing transition. OnDeactivated stores again and
    // so catches a later change.
    StoreSettings();
}

void PauseView::OnDeactivated() {
    StoreSettings();
    UIBasePanel::OnDeactivated();
    Time::SetScale(1);
}

/// An online match runs on under the panel. What the panel opened over itself, the controls help or one of its
/// questions, goes with it, so that nothing stands over the result.
void PauseView::OnMatchEnded() {
    // Noted even when the panel is closed, because IsMatchOver may ask after a later opening.
    hasMatchEnded = true;
    if (!Self()->IsActive()) return;
    OverlayView::CloseTutorialUI();
    AlertView::DismissPopups();
    CloseAtOnce();
}

/// The end of a match kills every tween, a closing transition too.
void PauseView::CloseAtOnce() {
    if (!Self()->IsActive()) return;
    DeactivateView(/*direct=*/true);
    // Called by hand, since a killed transition would not get here: without it the settings would
    // go unstored and time could stay at 0.
    OnDeactivated();
}

// ---- Quitting

/// Extra time can reopen an offline match, so its referee is asked.
bool PauseView::IsMatchOver() const {
    return gameController ? gameController->HasEnded() : hasMatchEnded;
}

void PauseView::OnClickQuitButton() {
    if (IsClosing()) return;
    const std::string question = Translate(GameController::_eventdata ? "want.to.quit.event" : "want.to.quit");
    AlertView::ShowPopupWithTwoOptions(Translate("message"), question, {this, &PauseView::Quit});
}

void PauseView::Quit() {
    XDebug::Log("[Game Controller]: OnClickQuitButton", Mask::Game);
    // An online match runs on beneath the question and may end before the answer. There is then
    // nothing left to lose or leave, so the panel just closes.
    if (IsMatchOver()) return CloseAtOnce();
    StoreSettings();
    // PvP without an event is forfeited. An offline match, or one with event data even if it is
    // PvP, leads out through LeaveForMenu.
    isPvp && !GameController::_eventdata ? Forfeit() : LeaveForMenu();
    GameController::SetIsPvpBotMode(false);
}

void PauseView::Forfeit() {
    // Closed before the loss is reported, so that time runs and the panel is gone by then. Closing
    // only deactivates it, so the members below can still be used.
    CloseAtOnce();
    if (networkGameController) networkGameController->ForceLose(kExitReason);
    if (gameController) gameController->ForceLose(kExitReason);
}

void PauseView::LeaveForMenu() {
    // This path does not go through CloseAtOnce, so the scene change is handed the action that
    // restores time.
    const Action resumeTime = [] { Time::SetScale(1); };
    if (const auto event = EventStage::Running(controllerManager)) {
        // A match given up leads back to the list of events, not to its stage.
        if (const Ref<IEventsController> events = controllerManager->getEventsController())
            events->currentEventID.clear();
        return event->Leave(resumeTime);
    }
    controllerManager->getSceneController()->LoadScene(Constants::SCENE_MENU, resumeTime,
                                                       Constants::RELOAD_MENU_FROM_GAME_SCENE);
}

}  // namespace strivix

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "match/data/game_play_button_data.h"
#include "match/data/level_data.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "players/player_controller_v3.h"

namespace strivix {

namespace {

/// With this little stamina left, the recovery waits longer.
constexpr float kEmpty = 0.05f;

}  // namespace

/// Online there is no character to keep it, and the ring itself does.
float GamePlayUIButtons::Stamina() const {
    return player ? player->stamina : boostButtonFilledImage->FillAmount();
}

void GamePlayUIButtons::SetStamina(float stamina) {
    if (player) player->stamina = stamina;
    boostButtonFilledImage->SetFillAmount(stamina);
}

void GamePlayUIButtons::OnBoostPointerDown() {
    boostHeld = true;
    StopBoostRoutines();
    co_BoostUtilization = StartRoutine(BoostUtilization());
    if (Stamina() > 0) GamePlayEvents::onBoostStatusChange.Raise(true, false);
}

void GamePlayUIButtons::OnBoostPointerUp() {
    boostHeld = false;
    GamePlayEvents::onBoostStatusChange.Raise(false, false);
    StartBoostRecovery();
}

Routine GamePlayUIButtons::BoostUtilization() {
    while (Stamina() > 0) {
        SetStamina(Stamina() - gamePlayButtonData().boosterUtilizationSpeed * Time::Delta());
        co_await NextFrame();
    }
    GamePlayEvents::onBoostStatusChange.Raise(false, true);
}

Routine GamePlayUIButtons::BoostRecovery() {
    const GamePlayButtonData data = gamePlayButtonData();
    co_await Seconds(Stamina() <= kEmpty ? data.boosterCoolDownDurationOnEmpty : data.boosterCoolDownDuration);
    while (Stamina() < 1) {
        SetStamina(Stamina() + data.boosterRecoverySpeed * Time::Delta());
        co_await NextFrame();
    }
    GamePlayEvents::ArcfilledSpeedBooster.Raise();
}

void GamePlayUIButtons::StopBoostRoutines() {
    co_BoostUtilization.Stop();
    co_BoostRecovery.Stop();
}

void GamePlayUIButtons::StopBoostRecovery() {
    StopBoostRoutines();
    boostButtonFilledImage->SetFillAmount(Stamina());
}

void GamePlayUIButtons::StartBoostRecovery() {
    if (boostHeld && co_BoostUtilization.IsRunning()) return;  // It recovers once the finger lifts.
    StopBoostRecovery();
    co_BoostRecovery = StartRoutine(BoostRecovery());
}

// A reset stops the boost, and a boost pressed before play began was refused, but the finger is still on the button:
// as play begins, it sprints as a new press would. The characters hear the kick-off before the buttons do, since they
// listen from their creation and the buttons from the wiring of the match.
void GamePlayUIButtons::KeepBoosting() {
    if (!boostHeld || Stamina() <= 0 || (player && player->IsBoosting())) return;
    StopBoostRoutines();
    co_BoostUtilization = StartRoutine(BoostUtilization());
    GamePlayEvents::onBoostStatusChange.Raise(true, false);
}

void GamePlayUIButtons::ResetBoostButton() {
    StopBoostRoutines();
    if (level && level->levelMode != LevelMode::Tutorial) boostButtonFilledImage->SetFillAmount(Stamina());
    GamePlayEvents::ArcfilledSpeedBooster.Raise();
}

void GamePlayUIButtons::OnBoostClick() {
    StartRoutine(BoostCooling());
    GamePlayEvents::onGamePlayButtonClick.Raise(ButtonType::Boost);
}

Routine GamePlayUIButtons::BoostCooling() {
    co_await FillOver(boostButtonFilledImage, gamePlayButtonData().boosterCoolDownDuration);
    boostButtonFilledImage->SetFillAmount(0);
}

}  // namespace strivix

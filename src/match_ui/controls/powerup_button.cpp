/*
 * Runs the powerup button's cycle: a click announces the current powerup, draws the next at
 * random, then empties and locks the button until its ring has filled again. In a realtime or bot
 * PvP match the reset ends at the lock, with no recharge started.
 */
#include "app/utilities/x_debug.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "match/data/game_play_button_data.h"
#include "match/game_controller.h"
#include "match_ui/controls/game_play_ui_buttons.h"

namespace strivix {

using enum PowerupType;

namespace {

// Whatever is neither TELEPORT nor SHIELD counts as GPower, the same fallback that SwitchPowerup
// uses for the icon.
ButtonType ButtonFor(PowerupType powerup) {
    return powerup == TELEPORT ? ButtonType::TPower : powerup == SHIELD ? ButtonType::SPower : ButtonType::GPower;
}

}  // namespace

void GamePlayUIButtons::OnPowerUpClick() {
    const Ref<GameController> match = GameController::instance;
    if (!hasGameStarted || !match || !match->CanPlayerPerformPowerup(currentActivatePowerup)) return;
    // Raised before the switch, which overwrites currentActivatePowerup; afterwards the listeners
    // would be told of the next powerup.
    GamePlayEvents::onGamePlayButtonClick.Raise(ButtonFor(currentActivatePowerup));
    SwitchPowerup();
    ResetPowerupButton();
}

void GamePlayUIButtons::ResetPowerupButton() {
    // A fill still running would go on raising the ring, and unlock the button when it completed.
    Tweens::Kill(kPowerupRecharge);
    powerButtonFilledImage->SetFillAmount(0);
    SetReady(power, false);
    if (isRealtimePvp) return XDebug::Log("Skipping Powerup in RealtimePvP", Mask::UI);
    if (GameController::isPvpBotMode()) {
        return XDebug::Log("Skipping Powerup in PvP Bot Mode", Mask::UI);
    }
    const auto recharged = [this] {
        GamePlayEvents::ArcfilledSpecialPower.Raise();
        SetReady(power, true);
    };
    Tweens::Fill(powerButtonFilledImage, 1, gamePlayButtonData().powerupRechargeDuration)
        .SetId(kPowerupRecharge)
        .OnComplete({this, recharged});
}

void GamePlayUIButtons::SwitchPowerup() {
    std::vector<PowerupType> candidates = EnumValues<PowerupType>();
    // The draw may repeat the powerup just used.
    if (isRealtimePvp) std::erase(candidates, TELEPORT);
    SwitchPowerup(candidates[Random().Range(0, static_cast<int>(candidates.size()))]);
}

void GamePlayUIButtons::SwitchPowerup(PowerupType powerupType) {
    currentActivatePowerup = powerupType;
    powerButtonIcon->SetPicture(powerupType == TELEPORT ? TPOW : powerupType == SHIELD ? SPOW : GPOW);
}

}  // namespace strivix

/*
 * Turns this frame's key changes into calls on the player, the on-screen buttons, the match play
 * and the forced endings. The entry point returns at once when no key has changed, then reads the
 * character keys, the button keys and its own few in that order. It uses the player, the button
 * panel and the current level unchecked, so it may run only once a match is built.
 */
#include "match/referee/developer_keys.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "match/contests/match_play.h"
#include "match/game_controller.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "players/player_controller_v3.h"

namespace strivix {
namespace {

constexpr int kCelebrationRunFrames = 64;

bool Pressed(std::string_view key) {
    return Input::Get().KeyWentDown(key);
}

bool Released(std::string_view key) {
    return Input::Get().KeyWentUp(key);
}

void ReadCharacterKeys(PlayerControllerV3& player, IControllerManager* hub) {
    if (Pressed("R")) player.Stun(false, {}, true, hub);
    if (Pressed("Y")) player.Stun(true, {}, true);
    if (Pressed("T")) player.PerformTackle(hub);
    if (Released("J")) player.PerformBlock(false);
    if (Released("K") || Pressed("B")) player.PerformBlock(true);
    if (Pressed("L")) player.StartWinCelebration(kCelebrationRunFrames, "lWin");
    if (Pressed("G")) player.ActivatePowerup(PowerupType::GOALKEEPER, false);
    if (Pressed("F")) {
        const Ref<Animator> animator = player.Self()->Get<Animator>();
        // The dash trigger is cleared first, so that a dash still waiting to start does not
        // compete with the stun.
        animator->ResetTrigger(PlayerBase::dashState);
        animator->SetTrigger(PlayerBase::stunState);
    }
}

void ReadButtonKeys(GamePlayUIButtons& buttons, bool hasTeam) {
    // Shoot and dash are held buttons: the press and the release are passed on separately, so a
    // hold on the key lasts as long as one on the button.
    if (Pressed("S")) buttons.simulateShootButtonDown();
    if (Released("S")) buttons.simulateShootButtonUp();
    if (Pressed("D")) buttons.simulateDashDown();
    if (Released("D")) buttons.simulateDashUp();
    if (Released("W") && hasTeam) buttons.simulatePassClick();
    if (Released("Tab")) buttons.simulateSwitchClick();
}

}  // namespace

void SetUpEditorOrPCInputs(GameController& game) {
    if (!Input::Get().AnyKeyChanged()) return;  // As in almost every frame.
    ReadCharacterKeys(*game.player, game.controllerManager);
    ReadButtonKeys(*game.GamePlayUIControl(), game.currentLevel->levelType != LevelType::ONE_VS_ONE);
    if (Pressed("P")) game.Play().ProcessPlayerPass();
    if (Released("1")) game.ForceWin();
    if (Released("2")) game.ForceLose("Keyboard");
    if (Released("3")) game.ForceDraw();
}

}  // namespace strivix

/*
 * Subscribes to the events of the character or ball that it finds on the controller's object, and
 * turns them into PlayVFX and ResetVFX calls. The constructor chooses the source once, trying the
 * offline component before the networked one. The listeners are templates, so the two kinds need
 * no common base, only events of the same names.
 */
#include "match_ui/effects/vfx_player.h"

#include "app/utilities/x_debug.h"
#include "match/ball/ball_controller_v2.h"
#include "players/player_base.h"
#include "pvp/match/network_ball.h"
#include "pvp/match/network_player.h"

namespace strivix {

using enum VFXController::VFX_Enum;

// The handlers keep their own copy of `character` and ask whether it is enabled at each event, not
// when binding. An end event from a disabled part is ignored too, so it cannot stop an effect that
// the enabled part is playing.
void VFXPlayer::Bind(const auto& character, auto& start, auto& end, VFXController::VFX_Enum effect) {
    start.Add(this, [this, character, effect] {
        if (character->IsEnabled()) vfxController.PlayVFX(effect, true);
    });
    end.Add(this, [this, character, effect] {
        if (character->IsEnabled()) vfxController.PlayVFX(effect, false);
    });
}

void VFXPlayer::ListenToCharacter(const auto& character) {
    Bind(character, character->onPowerBoosterStared, character->onPowerBoosterEnded, SPEED_BOOSTER_TRAIL);
    Bind(character, character->onStunStarted, character->onStunEnded, STUN);
    // Recovery has no end event of its own: the end of the stun stops both effects.
    Bind(character, character->onRecovery, character->onStunEnded, RECOVERY);
    Bind(character, character->onShieldActivated, character->onShieldDeactivated, SHIELD);
    character->onDashStarted.Add(this, [this, character](bool isTackle) {
        // One pair of events serves two effects, so the flag must be the same at the end as at the
        // start for the right one to stop.
        if (character->IsEnabled()) vfxController.PlayVFX(isTackle ? DASH : POWER_DASH, true);
    });
    character->onDashEnded.Add(this, [this, character](bool isTackle) {
        if (character->IsEnabled()) vfxController.PlayVFX(isTackle ? DASH : POWER_DASH, false);
    });
    character->onResetVFX.Add(this, [this, character] {
        if (character->IsEnabled()) OnReset();
    });
}

void VFXPlayer::ListenToBall(auto& ball) {
    // Shots have no end event here, and OnShoot asks for no automatic stop, so a shot's group
    // stays active until it is stopped or reset through the controller.
    ball.onShoot.Add(this, &VFXPlayer::OnShoot);
    ball.onResetVFX.Add(this, &VFXPlayer::OnReset);
}

VFXPlayer::VFXPlayer(VFXController& controller, VFXController::ObjectType objectType) : vfxController(controller) {
    const Ref<Object> object = controller.Self();
    if (objectType == VFXController::ObjectType::BALL) {
        if (const auto ball = object->Get<BallControllerV2>()) {
            dbgName = "Local Ball V2";
            ListenToBall(*ball);
        } else if (const auto netBall = object->GetInParent<NetworkBall>()) {
            dbgName = netBall->GetDebugTag();
            ListenToBall(*netBall);
        } else {
            XDebug::LogWarning("VFX No BallControllerV2 or NetworkBall found in VFXController", Mask::Resources);
        }
    } else if (object->Get<PlayerBase>()) {
        // The character's user-controlled and computer-controlled parts both raise these events, and only the one
        // that is enabled plays the character. Each is heard, and asked at the event whether it is in control, so
        // that the effects follow control even where it changes hands before a switch is announced.
        dbgName = object->Get<PlayerBase>()->GetDebugTag();
        for (const Ref<PlayerBase>& character : object->GetAll<PlayerBase>()) {
            ListenToCharacter(character);
            // Bound here and not in ListenToCharacter, which the networked player shares, so the
            // teleport effect follows events only on offline characters.
            Bind(character, character->onTeleportActivated, character->onTeleportDeactivated, TELEPORT);
        }
    } else if (const auto netPlayer = object->Get<NetworkPlayer>()) {
        dbgName = netPlayer->GetDebugTag();
        ListenToCharacter(netPlayer);
    } else {
        // Nothing is bound in this case, but the controller's effects can still be played by
        // calling it directly.
        XDebug::LogWarning("VFX No PlayerBase or NetworkPlayer found in VFXController: " + object->Name(),
                           Mask::Resources);
    }
}

void VFXPlayer::OnShoot(bool normalShoot, bool isPlayer) {
    XDebug::Log(Format("{0} VFX PlayerBase_onShoot BALL({1})", dbgName, normalShoot), Mask::Resources);
    // A computer's power shot arrives as false, false and plays POWER_SHOOT_AI; a user's normal
    // shot arrives as true, true and plays NORMAL_SHOOT.
    if (isPlayer) return vfxController.PlayVFX(normalShoot ? NORMAL_SHOOT : POWER_SHOOT, true);
    vfxController.PlayVFX(normalShoot ? NORMAL_SHOOT_AI : POWER_SHOOT_AI, true);
}

}  // namespace strivix

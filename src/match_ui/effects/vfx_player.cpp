#include "match_ui/effects/vfx_player.h"

#include "app/utilities/x_debug.h"
#include "match/ball/ball_controller_v2.h"
#include "players/player_base.h"
#include "pvp/match/network_ball.h"
#include "pvp/match/network_player.h"

namespace strivix {

using enum VFXController::VFX_Enum;

void VFXPlayer::Bind(auto& start, auto& end, VFXController::VFX_Enum effect) {
    start.Add(this, [this, effect] { vfxController.PlayVFX(effect, true); });
    end.Add(this, [this, effect] { vfxController.PlayVFX(effect, false); });
}

void VFXPlayer::ListenToCharacter(auto& character) {
    Bind(character.onPowerBoosterStared, character.onPowerBoosterEnded, SPEED_BOOSTER_TRAIL);
    Bind(character.onStunStarted, character.onStunEnded, STUN);
    Bind(character.onRecovery, character.onStunEnded, RECOVERY);
    Bind(character.onShieldActivated, character.onShieldDeactivated, SHIELD);
    character.onDashStarted.Add(this,
                                [this](bool isTackle) { vfxController.PlayVFX(isTackle ? DASH : POWER_DASH, true); });
    character.onDashEnded.Add(this,
                              [this](bool isTackle) { vfxController.PlayVFX(isTackle ? DASH : POWER_DASH, false); });
    character.onResetVFX.Add(this, &VFXPlayer::OnReset);
}

void VFXPlayer::ListenToBall(auto& ball) {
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
        // Whichever of them is in control raises the events, even if control changes hands unannounced.
        dbgName = object->Get<PlayerBase>()->GetDebugTag();
        for (const Ref<PlayerBase>& character : object->GetAll<PlayerBase>()) {
            ListenToCharacter(*character);
            Bind(character->onTeleportActivated, character->onTeleportDeactivated, TELEPORT);
        }
    } else if (const auto netPlayer = object->Get<NetworkPlayer>()) {
        dbgName = netPlayer->GetDebugTag();
        ListenToCharacter(*netPlayer);
    } else {
        XDebug::LogWarning("VFX No PlayerBase or NetworkPlayer found in VFXController: " + object->Name(),
                           Mask::Resources);
    }
}

void VFXPlayer::OnShoot(bool normalShoot, bool isPlayer) {
    XDebug::Log(Format("{0} VFX PlayerBase_onShoot BALL({1})", dbgName, normalShoot), Mask::Resources);
    if (isPlayer) return vfxController.PlayVFX(normalShoot ? NORMAL_SHOOT : POWER_SHOOT, true);
    vfxController.PlayVFX(normalShoot ? NORMAL_SHOOT_AI : POWER_SHOOT_AI, true);
}

}  // namespace strivix

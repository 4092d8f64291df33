// What the walls, and the fences across the goals, do to the ball and to characters.

#include "app/ui/ui_helper.h"
#include "app/utilities/scene_helpers.h"
#include "engine/scene/time.h"
#include "match/ball/ball_controller_v2.h"
#include "match/contests/contacts.h"
#include "match/contests/match_play.h"
#include "match/game_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "match_ui/camera/camera_follow.h"
#include "match_ui/camera/camera_shake.h"
#include "players/ai/ally_behaviour.h"
#include "players/player_controller_v3.h"

namespace strivix {
namespace {

// Seconds for which a touch counts as being along the wall.
constexpr float kUserAlongWall = 0.1f;
constexpr float kAIAlongWall = 0.5f;

bool IsRecent(std::optional<float> time, float seconds) {
    return time && Time::Now() - *time < seconds;
}

void CutLungeShort(Ref<PlayerBase> character) {
    if (character->IsPerformingDash()) character->ForceStopDash();
    if (character->IsTackling()) character->EndTackleForcefully();
}

}  // namespace

bool Contacts::playerAlongWall() const {
    return IsRecent(playerAtWall, kUserAlongWall);
}

bool Contacts::aiAlongWall() const {
    return IsRecent(aiAtWall, kAIAlongWall);
}

// ---- The ball

void Contacts::Wall_onWallCollidedWithBall(bool isCollidingWithNormalWall) {
    if (!isCollidingWithNormalWall) {
        // After a goal the reset is under way already. Most drills keep the goals off, and must restart all the same.
        const bool restarts = match.areGoalsActive() || TutorialManager::IsPending();
        if (match.Play().IsRunning()) match.ResetGame(restarts, true);
        return;
    }
    match.ball->IsAcquired() ? pauseBallIterpolationWhenAcquiredByAIorPlayer() : OnFreeBallHitWall();
    UIHelper::PlaySound(AudioSoundKey::Hit);
}

void Contacts::OnFreeBallHitWall() {
    if (TutorialManager::IsPending()) {
        if (match.tutorialCameraShake) match.tutorialCameraShake->Shake();
    } else if (match.camera) {
        match.camera->Shake();
    }
    if (match.currentLevel->levelMode == LevelMode::AlternateShootOnly) match.ball->SetBallCollidedWithWall(true);
}

void Contacts::X_onWallContinuousCollidedWithBall(bool isCollidingWithNormalWall) {
    if (isCollidingWithNormalWall) resumeBallInterpolationWhenAcquired();
}

Ref<PlayerBase> Contacts::Holder() const {
    if (match.player->HasBall()) return match.player;
    if (match.ai->HasBall()) return match.ai;
    return {};
}

void Contacts::pauseBallIterpolationWhenAcquiredByAIorPlayer() {
    const Ref<PlayerBase> holder = Holder();
    if (!holder) return;
    // Its pose stays interpolated: shown only at the physics steps, a character who dribbles along a wall would
    // stutter on a screen that draws more often than that.
    if (!holder->IsShooting()) match.ball->PauseDribble(true, false);
}

void Contacts::resumeBallInterpolationWhenAcquired() {
    if (match.ball->IsAcquired()) match.ball->ResumeDribble(true);
    // Both, since the one who was paused may have lost the ball at the wall.
    match.player->SetInterpolation(1);
    match.ai->SetInterpolation(1);
}

void Contacts::OnPlayerOrAICollidedWithBoundary() {
    if (const Ref<PlayerBase> holder = Holder()) holder->ReleaseBall(false);
}

// ---- Characters

void Contacts::X_onCharacterCollidedWithWall(Ref<PlayerBase> character) {
    CutLungeShort(character);
    if (character->Self() == match.player->Self()) playerAtWall = Time::Now();
    if (character->Self() == match.ai->Self()) aiAtWall = Time::Now();
}

bool Contacts::ifCurrentGameObjectIsMainCharacter(Ref<Object> character) const {
    return character == match.player->Self();
}

void Contacts::FenceWall_OnCollision_Enter(Ref<Collider>, const Contact& otherCollision) {
    const Ref<Object> object = otherCollision.otherObject;
    if (object->Tag() != "Player") return;
    if (ifCurrentGameObjectIsMainCharacter(object) && match.player->HasBall()) {
        pauseBallIterpolationWhenAcquiredByAIorPlayer();
    } else if (const auto character = GeneralUtilities::getActiveComponent<PlayerBase>(object)) {
        CutLungeShort(character);
    }
}

void Contacts::FenceWall_OnCollision_Exit(Ref<Collider>, const Contact& otherCollision) {
    if (otherCollision.otherObject && otherCollision.otherObject->Tag() == "Player")
        resumeBallInterpolationWhenAcquired();
}

}  // namespace strivix

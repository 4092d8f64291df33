/*
 * Plays the closing show of a match, with the player's team posed before a camera. Init gathers
 * the team and the bystanders from the offline or online game controller, checks the counts and
 * starts the Animate routine, or calls back at once when it cannot. Animate hides the match's
 * interface and starts a fade, whose callback, Stage, moves the characters and swaps the scenery;
 * poses, particles and a skippable wait follow on timers. These steps share the lists filled by
 * Cast, and the given callback runs last.
 */
#include "match_ui/result/result_animator_controller.h"

#include <array>

#include "app/constants.h"
#include "app/ui/alert_view.h"
#include "app/ui/ui_helper.h"
#include "app/utilities/list_helpers.h"
#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "match/ball/ball_controller_v2.h"
#include "match/game_controller.h"
#include "match_ui/audio/strivix_audio_controller.h"
#include "match_ui/game_play_ui_controller.h"
#include "match_ui/indicators/avatar_look_at.h"
#include "match_ui/indicators/players_shadows_instancer.h"
#include "match_ui/indicators/team_indicators.h"
#include "match_ui/result/supporters.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/ai/ally_behaviour.h"
#include "players/player_controller_v3.h"
#include "pvp/match/network_game_controller.h"

namespace strivix {
namespace {

constexpr float kCoverSeconds = 0.2f;
constexpr float kShareOfHoldBeforePoses = 0.7f;
constexpr float kUnskippableSeconds = 1;
constexpr float kCheerFadeSeconds = 0.2f;
/// The animator's "Position" of each member of a full team, and of one who is alone.
constexpr std::array kTeamPositions{1, 0, 2};
constexpr int kSoloPosition = -1;

bool Refuse(std::string_view reason) {
    XDebug::LogError(reason, Mask::QA);
    return false;
}

/// Takes a character out of play, so that nothing moves or turns it any more.
void StandAt(Ref<Object> character, Ref<Object> spot) {
    // Several PlayerBase components may sit on one character, hence the loop. A kinematic body
    // does not answer to forces, so the place set below holds.
    for (const Ref<PlayerBase>& brain : character->GetAll<PlayerBase>()) brain->SetEnabled(false);
    if (const auto look = character->Get<AvatarLookAt>()) look->SetLookAtTarget({});
    if (const auto body = character->Get<RigidBody>()) body->SetKinematic(true);
    character->SetPosition(spot->Position());
    character->SetRotation(spot->Rotation());
}

}  // namespace

ENGINE_COMPONENT(ResultAnimatorController);

void ResultAnimatorController::Describe(Description& description) {
    ENGINE_FIELDS(description, _isOnline, _winAnimationTrigger, _looseAnimationTrigger, _finalPositions, _camera,
                  _winParticles, _looseParticles, _particlesDelay, _midFadeTime, _decoration, _winDecoration,
                  _teamIndicators, _arrowAndSprintBar, _playersShadowsInstancer, _skipButton);
}

void ResultAnimatorController::OnCreate() {
    Instance = this;
    _camera->Self()->SetActive(false);
}

void ResultAnimatorController::Init(bool matchResult, Action callback) {
    _playerTeam.clear();
    bystanders.clear();
    const bool hasCast = _isOnline ? Cast(Scenes::Find<NetworkGameController>()) : Cast(GameController::instance);
    // Nothing on the screen has changed yet at this point, so a refusal can simply hand over to
    // the callback.
    if (!hasCast || !CanStartAnimation()) return callback();
    StartRoutine(Animate(matchResult, std::move(callback)));
}

bool ResultAnimatorController::Cast(Ref<GameController> gameController) {
    if (!gameController) return Refuse("Game controller equals null");
    XDebug::Log("Setting up data from game controller", Mask::Game);
    const Ref<PlayerBase> user = gameController->player;
    _playerTeam = {user->Self()->Get<Animator>()};
    bystanders = {gameController->ball->Self()};
    if (gameController->ai) bystanders.push_back(gameController->ai->Self());
    for (const Ref<AllyBehaviour>& ally : gameController->allAllies) {
        // The user's own object may be among allAllies; adding it again would give the team one
        // member too many.
        if (!ally || ally->Self() == user->Self()) continue;
        if (ally->Follows(user)) {
            _playerTeam.push_back(ally->Self()->Get<Animator>());
        } else {
            bystanders.push_back(ally->Self());
        }
    }
    // The original player goes to the front, where it gets the first spot and its animation sets
    // the length of the wait. With B as the user, then A and C, and A the original, the order
    // becomes A, B, C.
    std::ranges::stable_partition(
        _playerTeam, [&](const Ref<Animator>& member) { return member->Self() == gameController->originalPlayer; });
    return true;
}

bool ResultAnimatorController::Cast(Ref<NetworkGameController> networkGameController) {
    if (!networkGameController || !networkGameController->LocalCharacter())
        return Refuse("Game controller equals null");
    _playerTeam = {networkGameController->LocalCharacter()->GetInChildren<Animator>()};
    if (const Ref<Object> ball = Scenes::FindTagged(Constants::BALL_TAG)) {
        bystanders = {ball};
    } else {
        XDebug::Log("NO BALL", Mask::Game);
    }
    return true;
}

bool ResultAnimatorController::CanStartAnimation() const {
    if (_playerTeam.size() != 1 && _playerTeam.size() != kTeamPositions.size())
        return Refuse("Players are not equals to 1 or 3");
    // Three spots are demanded even for a lone player, who uses just the first; Stage then indexes
    // the list without a check.
    return _finalPositions.size() >= kTeamPositions.size() || Refuse("Not enough positions in position list");
}

Routine ResultAnimatorController::Animate(bool won, Action onAnimationEnd) {
    XDebug::Log("Start result animation", Mask::Game);
    ClearTheScreen();
    // Kept in a member because Stage is called back without arguments.
    celebrating = won;
    AlertView::ShowFadeInOut(_midFadeTime, {this, &ResultAnimatorController::Stage});
    // With a _midFadeTime of 1 the poses start after 0.2 + 0.7 = 0.9 seconds.
    co_await Seconds(kCoverSeconds + kShareOfHoldBeforePoses * _midFadeTime);
    StrikePoses(won);
    co_await Seconds(_particlesDelay);
    for (const Ref<ParticleEmitter>& particles : won ? _winParticles : _looseParticles)
        particles->Self()->SetActive(true);
    // The delay counts towards the first second: a delay of 0.3 leaves 0.7 to wait here.
    co_await Seconds(kUnskippableSeconds - _particlesDelay);
    // A pose of 4 seconds leaves 3 that can be skipped, as one has already passed.
    co_await WaitOrSkip(_playerTeam.front()->StateLength() - kUnskippableSeconds);

    StrivixAudioController::StopSoundSafe(AudioSoundKey::Score_Goal, kCheerFadeSeconds);
    XDebug::Log("End result animation", Mask::Game);
    onAnimationEnd();
}

void ResultAnimatorController::ClearTheScreen() {
    if (_teamIndicators) {
        _teamIndicators->DisableOutline();
        _teamIndicators->Self()->SetActive(false);
    }
    if (_arrowAndSprintBar) _arrowAndSprintBar->SetActive(false);
    GamePlayUIController::instance->SetUpForResultAnimation();
    for (const Ref<Animator>& member : _playerTeam) {
        member->SetTrigger(PlayerBase::idleState);
        member->SetBool(PlayerBase::stunEndState, true);
    }
}

void ResultAnimatorController::Stage() {
    _camera->Self()->SetActive(true);
    for (size_t i = 0; i < _playerTeam.size(); ++i) StandAt(_playerTeam[i]->Self(), _finalPositions[i]);
    for (const Ref<Object>& decoration : _decoration) decoration->SetActive(true);
    for (const Ref<Object>& decoration : _winDecoration) decoration->SetActive(celebrating);
    for (const Ref<Supporters>& crowd : Scenes::FindAll<Supporters>()) crowd->React(celebrating);
    for (const Ref<Object>& bystander : bystanders) {
        if (_playersShadowsInstancer) _playersShadowsInstancer->RemoveShadowsFrom(bystander);
        if (bystander) bystander->SetActive(false);
    }
    UIHelper::PlaySound(AudioSoundKey::Score_Goal);
}

void ResultAnimatorController::StrikePoses(bool won) {
    for (size_t i = 0; i < _playerTeam.size(); ++i) {
        // Set before the trigger, so that the value is in place when the pose is chosen. Three
        // members get 1, 0 and 2; a lone one gets -1.
        _playerTeam[i]->SetInteger("Position", _playerTeam.size() == 1 ? kSoloPosition : kTeamPositions[i]);
        // An idle trigger from ClearTheScreen that has not been used yet could pull the character
        // out of its pose.
        _playerTeam[i]->ResetTrigger(PlayerBase::idleState);
        _playerTeam[i]->SetTrigger(won ? _winAnimationTrigger : _looseAnimationTrigger);
    }
}

Routine ResultAnimatorController::WaitOrSkip(float seconds) {
    // A member, so that the skip button can set it to 0 and end the loop on the next frame. With
    // zero or less the loop does not wait, and the button is hidden again at once.
    remainingTime = seconds;
    if (_skipButton) {
        _skipButton->Self()->GetInChildren<Label>()->SetText(Translate("skip"));
        _skipButton->SetOnClick({this, [this] { remainingTime = 0; }});
        _skipButton->Self()->SetActive(true);
    }
    for (; remainingTime > 0; remainingTime -= Time::Delta()) co_await NextFrame();
    if (_skipButton) _skipButton->Self()->SetActive(false);
}

}  // namespace strivix

// Moving a side's lead from one of its characters to another.

#include "app/i_controller_manager.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/scenes.h"
#include "liveops/missions/i_mission_controller.h"
#include "match/ball/ball_controller_v2.h"
#include "match/contests/match_play.h"
#include "match/contests/possession.h"
#include "match/game_controller.h"
#include "match/pitch/ai_level_structure.h"
#include "match_ui/audio/game_play_audio_controller.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "match_ui/indicators/team_indicators.h"
#include "players/ai/ally_behaviour.h"
#include "players/player_controller_v3.h"

namespace strivix {

using enum PlayerState;

namespace {

/// Nothing that it was doing may carry over into its new role.
void Interrupt(PlayerBase& character) {
    // This wipes the stun for good, so a caller that still needs to know of it must ask first, as
    // SwitchAIFormAlly does.
    character.ForceStopStun();
    if (character.IsIn(DASH, TACKLE)) character.StopDash();
    if (character.IsBlocked()) character.ForseStopBlock();
    if (character.IsShooting()) character.ForceStopShoot(true);
    if (character.IsBoosting()) character.ForceStopBoost();
    if (character.IsRestingAfterBoost()) character.ForceStopBoostRest();
}

// Adds to Interrupt what a character run by the computer has besides: routines, enhancement and
// alert state.
void StandDown(AIBehaviourV3& character) {
    Interrupt(character);
    character.StopRoutines();
    character.EnhanceAI(0, false);
    character.ChangeAlertState(AlertState::NONE);
}

}  // namespace

// ---- The user's side

void Possession::Player_onPerformPlayerSwitch() {
    const Ref<PlayerControllerV3> user = match.player;
    if (user->HasBall() || user->IsIn(DASH, TACKLE, SHOOTING, PASS, POWERUP)) return;
    // If no ally comes back, the call below logs an error and the lead stays where it is.
    SwitchPlayerFormAlly(user, user->getNearestAllyFromBall(match.ball->Self()));
}

void Possession::SwitchPlayerFormAlly(Ref<PlayerControllerV3> mPlayer, Ref<AllyBehaviour> ally,
                                      bool shouldbeginGameAfterSwitch) {
    if (!mPlayer || !ally)
        return XDebug::LogError("Cannot perform switch player as player or ally is null", Mask::Game);
    // The lead moves between components: the ally's object needs a PlayerControllerV3 to be led
    // with, and the old leader's an AllyBehaviour to fall back on. Both are looked up before
    // anything changes, so a refused switch leaves the match as it was.
    const auto successor = ally->Self()->Get<PlayerControllerV3>();
    const auto freed = mPlayer->Self()->Get<AllyBehaviour>();
    if (!successor || !freed) {
        return XDebug::LogError(
            "Current ally or player does not have player controller or allybehaviour script attached!", Mask::Game);
    }
    if (Watched() == ally) DropWatch();
    if (mPlayer->HasBall()) mPlayer->ReleaseBall(true);
    Interrupt(*mPlayer);
    StandDown(*ally);
    // Done while match.player is still the old leader. GiveControl listens again once match.player
    // is the new one.
    match.Play().DisablePlayerEvents();
    mPlayer->ClearAllies();
    ally->m_PlayerToFolllow = {};
    ally->DisableAlertTrigger(true);
    // From here the object is run by its PlayerControllerV3. Regroup also relies on this: it drops
    // disabled allies from the list.
    ally->SetEnabled(false);

    GiveControl(mPlayer, successor);
    freed->SetLevelAiStructure(match.currentPlayerLevelStructure, match.currentPlayerLevelStructure->Goal);
    Regroup(mPlayer, successor, shouldbeginGameAfterSwitch);
    // Has to wait for Regroup, which settles who is an ally now.
    match.Play().ListenToPlayerAllies();
    AnnounceUser(mPlayer, ally);
}

void Possession::GiveControl(Ref<PlayerControllerV3> from, Ref<PlayerControllerV3> to) {
    const Level& level = *match.currentLevel;
    match.GamePlayUIControl()->UpdatePlayer(to, level.coreAbilitiesSharingBetweenAllies,
                                            level.powerupSharingAmongAllies);
    // The old controller is switched off before the new one is switched on, so the two never take
    // the user's input side by side.
    from->SetBlockerForAI(false);
    from->SetEnabled(false);
    from->m_isPlayer = false;
    // Stamina recovers while a controller is out of the lead: recovery starts for the one that
    // steps back and stops below for the one that takes over.
    from->StartStaminaRecovery();

    to->SetEnabled(true);
    Prepare(*to);
    to->m_isPlayer = true;
    // The radius comes from the opponent's data, not from the user's own.
    to->SetNavmeshInfluenceArea(match.ai->aiData()->aiDefenseInfluenceRadius);
    to->StopStaminaRecovery();
    // The order matters: the new leader is enabled and prepared first, then becomes match.player,
    // and only then are its events listened to and its play begun.
    match.player = to;
    match.Play().ListenToPlayerEvents();
    to->ResetAndBeginGame();
}

void Possession::AnnounceUser(Ref<PlayerControllerV3> from, Ref<AllyBehaviour> to) {
    match.audioController->UpdatePlayerListener(match.player);
    if (match.controllerManager) match.controllerManager->getMissionController()->UpdatePlayer(match.player);
    // Listeners get the new leader as its AllyBehaviour, which is switched off by now; its active
    // component is match.player.
    GamePlayEvents::playerSwitchHappened.Raise(from, to);
    if (match.teamIndicators) match.teamIndicators->NewPlayerActive(match.player);
}

// ---- The computer's side

void Possession::CheckForNearestAiAllyForBall() {
    const Ref<AIBehaviourV3> ai = match.ai;
    if (!ai->IsLive() || ai->HasBall() || ai->IsIn(PASS, POWERUP)) return;
    if (const auto nearest = ai->getNearestAllyFromBall(match.ball->Self(), true)) SwitchAIFormAlly(ai, nearest);
}

void Possession::SwitchAIFormAlly(Ref<AIBehaviourV3> currentAIEnemy, Ref<AllyBehaviour> targetAIEnemy,
                                  bool shouldbeginGameAfterSwitch) {
    // Once an AllyBehaviour leads, this lookup yields the leader itself. Comparing it with the
    // target then also refuses a switch from a character to itself.
    const auto freed = currentAIEnemy ? currentAIEnemy->Self()->Get<AllyBehaviour>() : nullptr;
    if (!freed || !targetAIEnemy || freed == targetAIEnemy) return;
    XDebug::Log("[AI]: Staring AI switching", Mask::Game);
    // Read before StandDown ends the stun. It is put back on the freed character at the end, so
    // giving up the lead does not cure it.
    const bool wasStunned = currentAIEnemy->IsStunned();
    if (Watched() == targetAIEnemy) DropWatch();
    XDebug::Log(
        "[AI]: Double check on " + currentAIEnemy->Name() + " for stopping all coroutines, now disabling ai events",
        Mask::Game);
    match.Play().DisableAIEvents();
    XDebug::Log("[AI]: Disabled AI events", Mask::Game);
    if (currentAIEnemy->HasBall()) currentAIEnemy->ReleaseBall(true);
    StandDown(*targetAIEnemy);
    StandDown(*currentAIEnemy);
    XDebug::Log("[AI]: Stopped Ally and AI all coroutines", Mask::Game);
    XDebug::Log("[AI]: Checked for Dash and stooped if performing dash", Mask::Game);
    XDebug::Log("[AI]: Clearing current AI allies", Mask::Game);
    currentAIEnemy->ClearAllies();
    XDebug::Log("[AI]: New Ally inited, now checking for AI behaviour component on old AI to be destroyed", Mask::Game);
    // The two differ while the leader still has its separate component. When an AllyBehaviour
    // leads they are the same, and handing over would destroy the very component that has to play
    // on as an ally.
    if (currentAIEnemy != freed) HandOver(*currentAIEnemy, *freed);

    Promote(targetAIEnemy);
    freed->SetLevelAiStructure(match.currentAILevelStructure, match.currentAILevelStructure->Goal);
    XDebug::Log("New ally ai level structure set successfully", Mask::AI);
    Regroup(currentAIEnemy, targetAIEnemy, shouldbeginGameAfterSwitch);
    XDebug::Log("Registration of allies to new AI done", Mask::AI);
    XDebug::Log("Successfully registered all allies to new AI", Mask::AI);
    XDebug::Log("All allies of GC updated and new ally inited", Mask::AI);
    match.audioController->UpdateAIListener(targetAIEnemy);
    freed->ResetPass();
    // Comes after Regroup, whose restart of the freed character is then over.
    if (wasStunned) freed->Stun(true, {}, false, match.controllerManager, false);
    XDebug::Log("Calling switch event", Mask::AI);
    GamePlayEvents::playerSwitchHappened.Raise(freed, targetAIEnemy);
}

/// The first leader has a component of its own for the role. From its first switch on, its AllyBehaviour plays both.
void Possession::HandOver(AIBehaviourV3& opponent, AllyBehaviour& ally) {
    XDebug::Log("[AI]: Found AiBehaviour on old AI " + opponent.Name() + ", now destroying", Mask::Game);
    // The tuning moves across before the component that held it goes, so the character keeps its
    // strength as an ally.
    ally.AssignData(opponent.m_PlayerData);
    opponent.SetEnabled(false);
    opponent.Destroy();
}

void Possession::Promote(Ref<AllyBehaviour> leader) {
    XDebug::Log("[AI]: new Ai " + leader->Name() + " assigned to ai variable and enabled and disabled components",
                Mask::Game);
    // Set before ListenToAIEvents, so that listening starts with the new leader in place.
    match.ai = leader;
    // Regroup tells the new leader from the allies by this flag, since its AllyBehaviour stays
    // enabled.
    leader->isAlly = false;
    leader->m_PlayerToFolllow = {};
    XDebug::Log("[AI]: Removed player to follow component of new AI which was ally previously", Mask::Game);
    // A leader gets its own side's map but the Goal of the other side's, as in SetNewAI. A freed
    // ally gets map and Goal from its own side.
    leader->SetLevelAiStructure(match.currentAILevelStructure, match.currentPlayerLevelStructure->Goal);
    Prepare(*leader);
    XDebug::Log("Listening to AI events", Mask::AI);
    match.Play().ListenToAIEvents();
    XDebug::Log("Listened..", Mask::AI);
    leader->ResetAndBeginGame();
    XDebug::Log("Ally reset and begin called", Mask::Game);
}

// ---- Both

void Possession::Prepare(PlayerBase& character) {
    const Level& level = *match.currentLevel;
    character.SetCurrentGame(match.currentGame, match.currentLevel);
    // Both settings must agree: a level with shouldUsePowerupsInLevel set still gets none in the
    // mode NoPowerup.
    character.InitCharacter(false, level.shouldUsePowerupsInLevel && level.levelMode != LevelMode::NoPowerup);
}

void Possession::Regroup(Ref<PlayerBase> formerLeader, Ref<PlayerBase> leader, bool shouldBegin) {
    // Looked up on the object, so it works whichever component was leading. Both callers have made
    // sure that it exists.
    const auto freed = formerLeader->Self()->Get<AllyBehaviour>();
    freed->JoinTeam(formerLeader, leader);
    Prepare(*freed);
    if (shouldBegin) freed->ResetAndBeginGame();
    match.FindAllAllies();
    // The list was just refilled with every live AllyBehaviour, the new leader's among them. On
    // the user's side that one goes because it is disabled, on the computer's because isAlly is
    // false.
    std::erase_if(match.allAllies, [](Ref<AllyBehaviour> ally) { return !ally->IsEnabled() || !ally->isAlly; });
}

}  // namespace strivix

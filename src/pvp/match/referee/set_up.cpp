/*
 * Brings a match from a connected session to kick-off. CR_SpawnCharacter waits for the local
 * player and spawns its character, and the starting master adds the ball. Each spawned object is
 * then reported to AcknowledgePlayerSpawning, and the one that completes the set triggers
 * InitGame. That wires up events, rules, goals and screen in a fixed order and starts a countdown
 * whose last step is BeginGame. The flag isSetUp keeps InitGame from running twice, or at all once
 * the watchdog has given up.
 */
#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/ui/alert_view.h"
#include "app/ui/tips_view.h"
#include "app/ui/view_resource.h"
#include "app/utilities/x_debug.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_tweens.h"
#include "match/data/level_data.h"
#include "match/pitch/ai_level_structure.h"
#include "match/pitch/trigger_broadcast.h"
#include "match/setup/match_settings.h"
#include "match/tutorial/tutorial_manager.h"
#include "match_ui/audio/game_play_audio_controller.h"
#include "match_ui/camera/camera_follow.h"
#include "match_ui/controls/game_play_ui_buttons.h"
#include "match_ui/game_play_ui_controller.h"
#include "match_ui/hud/ui_hud_view.h"
#include "match_ui/indicators/object_follower.h"
#include "pvp/match/network_ball.h"
#include "pvp/match/network_game_controller.h"
#include "pvp/match/network_player.h"
#include "pvp/pvp_backend.h"
#include "pvp/pvp_utils.h"
#include "pvp/qvd_network_controller.h"

namespace strivix {

namespace {

// Together with the pause between looks this allows about 10 s: 20 looks, 0.5 s apart.
constexpr int kLooksForOwnPlayer = 20;
constexpr float kSecondsBetweenLooks = 0.5f;

// Seconds into the countdown.
constexpr float kOutfitAgainAt = 0.3f;
constexpr float kCoverLiftsAt = 1.5f;
constexpr float kScreenClearsAt = 2.5f;
// Play starts a quarter of a second before the countdown's full length.
constexpr float kKickOffAt = Constants::COUNTDOWN_PVP - 0.25f;

constexpr float kScreenClearDelay = 0.25f;
constexpr float kCoverFadeSeconds = 0.5f;
constexpr float kCoverGrowSeconds = 0.6f;
constexpr float kCoverGrowth = 5;

}  // namespace

Routine NetworkGameController::CR_SpawnCharacter() {
    for (int look = 0; look < kLooksForOwnPlayer && !hasEnded; ++look) {
        // The runner may not exist yet on the first looks; that counts as not found and is tried
        // again.
        if (netRunner && std::ranges::count(qVDNetworkController->currentPlayers, netRunner->LocalPlayer()) > 0) {
            XDebug::Log(GetDebugTag() + " Player found. Now Spawning  in game...", Mask::PvP);
            co_return SpawnCharacter();
        }
        XDebug::Log(GetDebugTag() + " Waiting local Player..." + GetDebugCurrentPlayers(), Mask::PvP);
        co_await Seconds(kSecondsBetweenLooks);
    }
    // The loop also stops when the match ends elsewhere, which needs no message or second exit.
    if (hasEnded) co_return;
    XDebug::LogError(" Local player not found. Cancel Game", Mask::PvP);
    TipsView::ShowTip(Translate("error.opponent.left"));
    // No character was spawned, so there is nothing to score and the match is left without a
    // result.
    ForceQuit(true);
}

// Both peers run this, each for its own character at its own spot. The ball comes from the
// starting master alone, so there is exactly one.
void NetworkGameController::SpawnCharacter() {
    const Ref<Object> spot = spawnPositions[beganAsMaster ? 0 : 1];
    netRunner->Spawn(_playerPrefab, spot->Position(), spot->Rotation());
    if (beganAsMaster) netRunner->Spawn(_ballPrefab, ballResetPosition->Position(), ballResetPosition->Rotation());
}

// Objects may arrive in any order. A second ball, or a second character under the same authority,
// is ignored, so the count can be trusted to mean different players.
void NetworkGameController::AcknowledgePlayerSpawning(Ref<platform::NetworkObject> nObject, bool isBall) {
    XDebug::Log(Self()->Name() + ": Acknowleging player " + nObject->Self()->Name(), Mask::PvP);
    if (isBall) {
        if (!netball) netball = nObject->Self()->Get<NetworkBall>();
    } else if (!getFromPlayerRef(nObject->Authority())) {
        _tempNetworkObjectList.push_back(nObject->Self()->Get<NetworkPlayer>());
    }
    // Needs both characters and the ball, since InitGame uses all three unchecked.
    if (!isSetUp && !hasEnded && Characters().size() == protocol::kSessionCapacity && getBall()) InitGame();
}

void NetworkGameController::InitGame() {
    XDebug::Log(Self()->Name() + ": 2 players added to the list. Now registering all players..", Mask::PvP);
    // Set first, so that a further spawn reported during set-up cannot start it again.
    isSetUp = true;
    netball->GetNetworkObject()->SetSimulated(true);
    XDebug::Log(Self()->Name() + ": All players registered. Now applying rules..", Mask::PvP);
    FixUpCollisions();
    AssignPlayerEvents();
    // Creates currentGame, without which BeginGame would return at the end of the countdown.
    SetGameRules();
    UpdateGameSettings(*controllerManager, GamePlayUIControl());
    // Chooses the sides for the first half; the goalkeeper listeners and the resets depend on
    // them.
    SetGoals(true);
    audioController = New<GamePlayAudioController>();
    audioController->InitNetwork(controllerManager->getAudioController(), getLocalPlayer(), getRemotePlayer(),
                                 gamePlayUIController);
    OpenScreen();
    FollowCharacters();
    StartCountDown();
    if (TutorialManager::instance) {
        TutorialManager::instance->MarkTutorialAsCompleted(TutorialManager::TutorialIds::FIRST_PVP_MATCH);
    }
}

/// The three pass through one another: a bump would turn out differently on each peer.
void NetworkGameController::FixUpCollisions() {
    const Ref<Collider> own = getLocalPlayer()->Self()->Get<Collider>();
    const Ref<Collider> rival = getRemotePlayer()->Self()->Get<Collider>();
    Physics::IgnorePair(own, rival);
    // The ball can carry several colliders, and each has to be paired off separately.
    for (const Ref<Collider>& ball : netball->Self()->GetAll<Collider>()) {
        Physics::IgnorePair(ball, own);
        Physics::IgnorePair(ball, rival);
    }
}

void NetworkGameController::AssignPlayerEvents() {
    for (const Ref<NetworkPlayer>& character : Characters()) {
        // The sides are read when the powerup fires and not when the listener is added, so it
        // stays right after the change of ends. The local keeper gets the opponent's structure
        // because currentMyLevelStructure holds the goal the local player scores in.
        const auto guardOwnGoal = [this, character] {
            XDebug::Log(GetDebugTag() + (character->IsLocal() ? " [Powerup][GK] My Player goalkeeper activate"
                                                              : " [Powerup][GK] Opponent Player goalkeeper activate"),
                        Mask::PvP);
            character->ActivateGoalkeeper(
                controllerManager, character->IsLocal() ? currentOpponentLevelStructure : currentMyLevelStructure);
        };
        character->activateGoalkeeperPowerup.Add(this, guardOwnGoal);
        // Registered under the character itself, which is the owner DeassignPlayerEvent uses to
        // remove it.
        character->activateShieldPowerup.Add(character, &NetworkPlayer::ActivateShield);
    }
    // Applies to the local character alone, as the avatar read there is this player's own.
    getLocalPlayer()->ApplyStats();
    for (const Ref<AI_Level_Structure>& side : {LevelStructureForAI_1, LevelStructureForAI_2}) {
        side->InitializeBounds();
        side->Goal->Get<TriggerBroadcast>()->OnTrigger_Enter.Add(this, &NetworkGameController::OnGoalEntered);
    }
}

// Built once and then reused, so later callers get the same match time even if the cached stat
// changes. The time from pvpGameRules is the default passed along with the stat's key.
Shared<GamePlayRulesData> NetworkGameController::GetRules() {
    if (newRules) return newRules;
    const int seconds = PVPBackend::GetCachedPlayerStat(Constants::PVP_MATCH_TIME, pvpGameRules->totalGameTime);
    newRules = New<GamePlayRulesData>(seconds, "PVP Rules");
    XDebug::Log(Format("Create new PvP Rules with time: {0}", seconds), Mask::PvP);
    return newRules;
}

void NetworkGameController::SetGameRules() {
    const Shared<GamePlayRulesData> rules = GetRules();
    gamePlayUIController->SetGameplayRulesData(rules);
    XDebug::Log(
        Format("{0} Gameplay rules data name {1} with time {2}", GetDebugTag(), rules->name, rules->totalGameTime),
        Mask::PvP);
    // From here on the watchdog regards the match as set up, provided both players are present.
    currentGame = StrivixGame{static_cast<float>(rules->totalGameTime)};
}

void NetworkGameController::OpenScreen() {
    gamePlayUIController->InitializeView(Scenes::Find<ViewResource>()->GAME_BUTTONS_PANEL, controllerManager);
    gamePlayUIController->SetNetworkPlayerNames(PVPUtils::GetNetworkPlayerDisplayInfo(getLocalPlayerRef()),
                                                PVPUtils::GetNetworkPlayerDisplayInfo(getRemotePlayerRef()));
    gamePlayUIController->getHUDView()->StartNetworkGame();
    const Ref<GamePlayUIButtons> buttons = GamePlayUIControl();
    buttons->SetPassButtonVisibility(false);
    // Hands over the character's state event, so the buttons can follow what the local character
    // is doing.
    buttons->InitPvpButtons(getLocalPlayer()->onPlayerStateChanged);
    buttons->SetGameplayLevelType(nullptr);
}

void NetworkGameController::FollowCharacters() {
    Scenes::Find<CameraFollow>()->UpdateTarget({LocalCharacter()});
    playerObjectFollower->SetFollowerObject(LocalCharacter());
    rivalObjectFollower->SetFollowerObject(getRemotePlayer()->Self());
}

// All steps are timed from this call: the outfit is sent again at 0.3 s, the cover starts to lift
// at 1.5 s, the screen clears at 2.5 s, and play begins just before the countdown is over.
void NetworkGameController::StartCountDown() {
    // Sent now, at 0.3 s and at kick-off, so a peer that was not ready for the first still gets a
    // later one. Just the last call asks for the pending RPC to be cleared.
    SendPendingRPCs(false);
    gamePlayUIController->StartCountdownTimer(Constants::COUNTDOWN_PVP);
    FadeOut(kCoverLiftsAt);
    After(kOutfitAgainAt, {this, [this] { SendPendingRPCs(false); }});
    After(kScreenClearsAt, [] { AlertView::ShowFadeOut(kScreenClearDelay); });
    After(kKickOffAt, {this, [this] {
                           SendPendingRPCs(true);
                           BeginGame(true);
                       }});
}

// With a delay of 1.5 s the panel is transparent at 2.0 s and the growth ends at 2.1 s. The area
// is switched off by the longer tween, so the fade is never cut short. Both run on unscaled time,
// so a changed time scale does not hold them up.
void NetworkGameController::FadeOut(float delay) {
    Tweens::Fade(fadePanel, 0, kCoverFadeSeconds).SetDelay(delay).SetUnscaled();
    Tweens::Scale(fadePanelArea, kCoverGrowth, kCoverGrowSeconds)
        .SetDelay(delay)
        .SetUnscaled()
        .OnComplete({this, [this] { fadePanelArea->SetActive(false); }});
}

// A missing local character is logged and skipped, since the countdown's timers may fire after it
// has gone.
void NetworkGameController::SendPendingRPCs(bool clear) {
    if (const auto own = getLocalPlayer()) {
        own->ConsumePendingRPC(clear);
    } else {
        XDebug::LogError("NetworkPlayerController not found sending RPC", Mask::PvP);
    }
}

std::string NetworkGameController::GetDebugCurrentPlayers() const {
    std::string text = "<color=#aaffcc>PlayerList</color> ";
    for (const PlayerNumber player : qVDNetworkController->currentPlayers) {
        // Before the runner exists nobody can be recognised as local, so every player is listed as
        // remote.
        const bool local = netRunner && player == netRunner->LocalPlayer();
        text += Format("{0}{1} <color=grey>({2})</color> ]", local ? "[ Local: " : "[ Remote: ", player,
                       PVPUtils::GetNetworkPlayerDisplayInfo(player));
    }
    return text;
}

}  // namespace strivix

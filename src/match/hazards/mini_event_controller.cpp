/*
 * Runs a cycle of pitch hazards: a random wait, an appearance at an anchor, roaming, then a
 * departure or a split. Completed tweens and delays lead from step to step, and their ids let them
 * be cancelled. A departure starts the next wait, while a split hands the remaining time to
 * COTBehaviour and leaves the next wait to a match event. miniEventObject and isDivided tell the
 * match handlers what there is to clear.
 */
#include "match/hazards/mini_event_controller.h"

#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "match/hazards/cot_behaviour.h"
#include "match/hazards/hazard_motion.h"
#include "match/pitch/trigger_broadcast.h"
#include "match_ui/camera/camera_follow.h"
#include "players/game_play_events.h"

namespace strivix {

using namespace HazardMotion;

namespace {

constexpr char kWaiting[] = "ME_TTS_Tween", kLifetime[] = "ME_Duration";
constexpr std::string_view kTweeners[] = {kWaiting, kScaling, kDropping, kLifetime, kMotion, kFade};

// Pieces of a split hazard roam under kMotion too, so this halts them as well.
void KillTweeners() {
    for (const std::string_view id : kTweeners) Tweens::Kill(id);
}

template <class T>
const T& AnyButLast(const std::vector<T>& list) {
    // The upper bound is excluded, so a list of 4 gives index 0, 1 or 2. Callers must rule out an
    // empty list first.
    return list[Random().Range(0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

ENGINE_COMPONENT(MiniEventController);

void MiniEventController::Describe(Description& description) {
    ENGINE_FIELDS(description, availableMiniEvents, spawnPoints, localMiniEvents);
}

void MiniEventController::OnCreate() {
    if (availableMiniEvents.empty()) {
        XDebug::Log("[MiniEventController]: No mini event found. No mini event will spawn", Mask::MiniEvent);
        // BeginMiniEvent picks from the list without checking it, so an empty one has to switch
        // the component off. cOTBehaviour then stays unset.
        return SetEnabled(false);
    }
    cOTBehaviour = Self()->Get<COTBehaviour>();
}

void MiniEventController::OnEnable() {
    GamePlayEvents::onTimerStarted.Add(this, &MiniEventController::Spawn);
    GamePlayEvents::startGame.Add(this, &MiniEventController::OnGameResumed);
    GamePlayEvents::resetGame.Add(this, &MiniEventController::OnGameReset);
    GamePlayEvents::halfTimeReached.Add(this, &MiniEventController::OnHalfTimeReached);
    GamePlayEvents::timeOver.Add(this, &MiniEventController::OnTimeOver);
    GamePlayEvents::endGame.Add(this, &MiniEventController::OnEndGame);
}

void MiniEventController::OnDisable() {
    for (Event<>* event : {&GamePlayEvents::onTimerStarted, &GamePlayEvents::startGame, &GamePlayEvents::resetGame,
                           &GamePlayEvents::halfTimeReached, &GamePlayEvents::timeOver}) {
        event->RemoveAll(this);
    }
    GamePlayEvents::endGame.RemoveAll(this);
}

// ---- A hazard's life

void MiniEventController::Spawn() {
    if (miniEventObject) return;
    // Cancels a wait that is still running; otherwise two would run side by side and each spawn a
    // hazard.
    KillTweeners();
    BeginMiniEvent();
}

void MiniEventController::BeginMiniEvent() {
    XDebug::Log("[MiniEventController]: Beginning Mini event", Mask::MiniEvent);
    currentMiniEvent = AnyButLast(availableMiniEvents);
    // A loaded scene with its own hazard overrides the random pick; if several match, the last one
    // wins.
    for (const auto& [scenery, local] : localMiniEvents) {
        if (Scenes::IsLoaded(scenery)) currentMiniEvent = local;
    }
    const int soonest = currentMiniEvent->timerMinValue;
    // The maximum is excluded, so 5 and 8 give 5, 6 or 7 seconds. std::max keeps the range from
    // running backwards when the maximum is the smaller.
    const int timeToSpawn = Random().Range(soonest, std::max(soonest, currentMiniEvent->timerMaxValue));
    XDebug::Log(Format("[MiniEventController]: Time to spawn mini event {0}", timeToSpawn), Mask::MiniEvent);
    GeneralUtilities::setDelay(timeToSpawn, {this, &MiniEventController::SpawnMiniEvent}, kWaiting);
}

void MiniEventController::SpawnMiniEvent() {
    if (spawnPoints.empty()) spawnPoints = Scenes::FindAllTagged("Anchor");
    // The component may have been disabled during the wait.
    if (!IsEnabled() || spawnPoints.empty()) return;
    XDebug::Log("[MiniEventController]: Spawning Mini event", Mask::MiniEvent);
    initialTime = Time::Now();
    miniEventObject = Instantiate(currentMiniEvent->prefab, AnyButLast(spawnPoints)->Position(), kNoRotation);
    miniEventObject->SetLocalScale(currentMiniEvent->scaleOfPrefab);
    miniEventObject->Get<TriggerBroadcast>()->OnTrigger_Enter.Add(
        this, &MiniEventController::MiniEventController_OnTrigger_Enter);
    Appear().OnComplete({this, &MiniEventController::StartMiniEventMotion});

    const float duration = currentMiniEvent->duration;
    XDebug::Log(Format("[MiniEventController]: Mini event in the scene for {0} seconds", duration), Mask::MiniEvent);
    // The lifetime runs from the spawn, not from the first move: of 100 seconds, a one-second
    // scale-up leaves 99 for roaming and any delay before it.
    GeneralUtilities::setDelay(duration, {this, &MiniEventController::KillMiniEvent}, kLifetime);
}

Tween MiniEventController::Appear() {
    const MiniEvent& kind = *currentMiniEvent;
    const Vec3 anchor = miniEventObject->Position();
    switch (kind.spawnType) {
        case MiniEvent::SpawnType::Falling:
            miniEventObject->SetPosition(anchor + kUp * kind.dropHeight);
            return Tweens::Move(miniEventObject, anchor, kind.dropTime).SetEase(kind.dropEase).SetId(kDropping);
        case MiniEvent::SpawnType::ScaleUp:
            miniEventObject->SetLocalScale({});
            return Tweens::Scale(miniEventObject, 1.0f, kind.scaleDuration).SetEase(kind.scaleEase).SetId(kScaling);
        default: return {};  // One that fades is simply there, and stands still.
    }
}

void MiniEventController::StartMiniEventMotion() {
    Roam(miniEventObject, spawnPoints, currentMiniEvent->speed, currentMiniEvent->startMovementDelay);
}

void MiniEventController::MiniEventController_OnTrigger_Enter(Ref<Collider>, Ref<Collider> other) {
    const std::string& tag = other->Self()->Tag();
    const bool isHit = tag == currentMiniEvent->InteractionTag;
    // A tag left unset in the hazard's settings is an empty string, which an untagged object would
    // match without the first test.
    if (tag.empty() || !miniEventObject || !(isHit || tag == currentMiniEvent->otherObjectInteractionTag)) return;
    // Listeners hear of the hit while the hazard is still there; the other tag splits it without
    // this call.
    if (isHit) OnHitWithObject.Raise(other->Self());
    Divide();
}

void MiniEventController::Divide() {
    isDivided = true;
    // This must come before Spawn, since the pieces roam under the same id and a later kill would
    // freeze them.
    Tweens::Kill(kMotion);
    // The pieces start from the hazard's position, so they are made before it is destroyed. One of
    // 100 seconds that is hit after 30 leaves them 70.
    cOTBehaviour->Spawn(miniEventObject->Position(), currentMiniEvent->duration - (Time::Now() - initialTime),
                        currentMiniEvent);
    ForceDestroyMiniEvent(false);
    if (const auto camera = Scenes::Find<CameraFollow>()) camera->Shake();
}

void MiniEventController::KillMiniEvent() {
    if (!miniEventObject) return;
    Leave(miniEventObject, *currentMiniEvent).OnComplete({this, [this] { ForceDestroyMiniEvent(true); }});
}

// Needs a hazard on the pitch, which the callers check beforehand.
void MiniEventController::ForceDestroyMiniEvent(bool spawnNextEvent) {
    Tweens::KillOn(miniEventObject);
    Tweens::Kill(kLifetime);
    miniEventObject->Get<TriggerBroadcast>()->OnTrigger_Enter.RemoveAll(this);
    std::exchange(miniEventObject, {})->Destroy();
    // With pieces about, no wait is started here, so a split hazard is not followed by another at
    // once.
    if (spawnNextEvent && cOTBehaviour->Pieces().empty()) BeginMiniEvent();
}

// ---- The match

void MiniEventController::OnGameResumed() {
    if (isDivided) cOTBehaviour->OnGameResumed();
}

/// It clears the pitch, or starts a new wait if the pitch is clear.
void MiniEventController::OnGameReset() {
    // Clearing the pieces uses up this reset, so no new wait starts with it.
    if (isDivided) return cOTBehaviour->OnGameReset();
    miniEventObject ? ForceDestroyMiniEvent(false) : Spawn();
}

void MiniEventController::OnHalfTimeReached() {
    miniEventObject ? ForceDestroyMiniEvent(false) : cOTBehaviour->OnHalfTimeReached();
}

void MiniEventController::OnTimeOver() {
    // Neither branch starts a new wait.
    miniEventObject ? ForceDestroyMiniEvent(false) : cOTBehaviour->OnTimeOver();
}

}  // namespace strivix

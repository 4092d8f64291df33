/*
 * Splits a hazard into pieces and keeps them until a shared delay or a match event ends them
 * together. Spawn creates and scatters one piece for each template, and a hit on the interaction
 * tag is passed on through an event. Removal goes through ForceDestroyDividedMiniEvent, which also
 * tells the MiniEventController on the same object that the split is over.
 */
#include "match/hazards/cot_behaviour.h"

#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/physics/collider.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "match/hazards/hazard_motion.h"
#include "match/hazards/mini_event_controller.h"
#include "match/pitch/trigger_broadcast.h"

namespace strivix {
namespace {

constexpr char kLifetime[] = "Divided_Object";
constexpr float kHopHeight = 1;
constexpr float kHopSeconds = 0.15f;  ///< Each way.

void Hop(Ref<Object> body) {
    const auto lift = [&](float height, Ease ease) {
        return Tweens::MoveLocalAxis(body, 1, height, kHopSeconds).SetRelative().SetEase(ease);
    };
    // The heights are relative, so the moves cancel out: up 1 and down 1 at 0.15 seconds each
    // bring the body back after 0.3 seconds.
    Tweens::MakeSequence().Append(lift(kHopHeight, Ease::OutQuint)).Append(lift(-kHopHeight, Ease::InQuint));
}

}  // namespace

ENGINE_COMPONENT(COTBehaviour);

void COTBehaviour::Describe(Description& description) {
    ENGINE_FIELDS(description, currentMiniEvent);
}

void COTBehaviour::Spawn(Vec3 pos, float t, Shared<MiniEvent> whole) {
    kind = currentMiniEvent ? currentMiniEvent : whole;
    spawnPoints = Scenes::FindAllTagged("Anchor");
    for (const Template& source : kind->dividedObjectPrefab) {
        divideObject.push_back(CreatePiece(source, pos));
        Scatter(divideObject.back());
    }
    GeneralUtilities::setDelay(t, {this, &COTBehaviour::KillMiniEvent}, kLifetime);
}

Ref<Object> COTBehaviour::CreatePiece(const Template& source, Vec3 position) {
    const Ref<Object> piece = Instantiate(source, position, kNoRotation);
    // The setting divides the scale, so 2 halves a piece; it must not be left at 0.
    piece->SetLocalScale(piece->LocalScale() / kind->dividedObjectPrefabScale);
    piece->Get<TriggerBroadcast>()->OnTrigger_Enter.Add(this, &COTBehaviour::COT_OnTrigger_Enter);
    return piece;
}

void COTBehaviour::Scatter(Ref<Object> piece) {
    const float speed = kind->speedIncreasedAfterDivided;
    HazardMotion::Roam(piece, spawnPoints, speed);
    // The hop changes the child's local height while Roam moves the piece itself, so the two do
    // not fight over one position.
    if (const Ref<Object> body = piece->Child(0)) Hop(body);
}

void COTBehaviour::COT_OnTrigger_Enter(Ref<Collider>, Ref<Collider> other) {
    XDebug::Log("[COTBehaviour]: collision", Mask::MiniEvent);
    if (other->Self()->Tag() == kind->InteractionTag) OnHitWithDividedObject.Raise(other->Self());
}

/// The first to have left takes the others with it. A piece's departure answers to no id, so that what is done to the
/// whole hazard's tweens by id reaches none of it.
void COTBehaviour::KillMiniEvent() {
    for (const Ref<Object>& piece : divideObject) {
        HazardMotion::Leave(piece, *kind).SetId("").OnComplete({this, &COTBehaviour::ForceDestroyDividedMiniEvent});
    }
}

void COTBehaviour::ForceDestroyDividedMiniEvent() {
    // A reset or half time gets here with the delay still running, and it would otherwise fire on
    // the next pieces.
    Tweens::Kill(kLifetime);
    // The list is emptied first, so another departure that completes finds nothing left to
    // destroy.
    for (const Ref<Object>& piece : std::exchange(divideObject, {})) {
        piece->Get<TriggerBroadcast>()->OnTrigger_Enter.RemoveAll(this);
        piece->Destroy();
    }
    Self()->Get<MiniEventController>()->isDivided = false;
}

void COTBehaviour::OnGameResumed() {
    for (const Ref<Object>& piece : divideObject) Tweens::KillOn(piece);
    // Without the delay no departure follows; the pieces wait for a reset, half time or time over.
    Tweens::Kill(kLifetime);
}

void COTBehaviour::OnHalfTimeReached() {
    XDebug::Log("[COTBehaviour]: Halftime ", Mask::MiniEvent);
    ForceDestroyDividedMiniEvent();
}

}  // namespace strivix

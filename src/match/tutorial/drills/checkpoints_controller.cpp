/*
 * Runs the race course of the running drills. A trigger decides when its runner has arrived and
 * raises an event, and the controller turns that into a completed step, the next checkpoint or a
 * new target for the rival. A trigger that has counted switches its collider off, so
 * InitializeCheckpointsQueue must run before the course can be used again.
 */
#include "match/tutorial/drills/checkpoints_controller.h"

#include "app/constants.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "match/tutorial/tutorial_controller.h"

namespace strivix {

ENGINE_COMPONENT(CheckpointTrigger);
ENGINE_COMPONENT(CheckpointsController);

void CheckpointTrigger::Describe(Description& description) {
    ENGINE_FIELDS(description, ring);
}

std::optional<GroundRing> CheckpointTrigger::DrawnRing() const {
    if (!ring) return std::nullopt;
    // Half the sprite's width, scaled: a width of 4 at scale 1.5 gives a radius of 3. Only x is
    // read, so the ring is taken to be round.
    return GroundRing{ring->Self()->Position(), ring->Size().x / 2 * ring->Self()->Scale().x};
}

void CheckpointTrigger::Notice(Ref<Collider> other) {
    // A checkpoint with the user's tag waits for the user; one with any other tag waits for the
    // rival.
    const std::string runner =
        Self()->Tag() == Constants::IT_PLAYER_CHECKPOINT_TAG ? "Player" : Constants::IT_RIVAL_TAG;
    const Ref<Collider> own = Self()->Get<Collider>();
    // Enter and stay both lead here, so the collider's state is what stops a second count.
    if (other->Self()->Tag() != runner || !own->IsEnabled()) return;
    if (const auto drawn = DrawnRing()) {
        const Vec3 away = other->Self()->Position() - drawn->centre;
        const Ref<CapsuleCollider> body = other->Self()->Get<CapsuleCollider>();
        const float reach = body ? body->Radius() * other->Self()->Scale().x : 0;
        // Height is ignored. With a ring of radius 3 and a body of 0.5, a distance of 3.4 counts,
        // while 3.6 returns and is tried again on the next stay. A runner without a capsule counts
        // as a point.
        if (glm::length(Vec2(away.x, away.z)) > drawn->radius + reach) return;
    }
    // Switched off before the event, so a listener that enables the colliders again does not have
    // that undone here.
    own->SetEnabled(false);
    OnCheckpointReached.Raise(Self()->Tag(), runner);
}

void CheckpointsController::Describe(Description& description) {
    ENGINE_FIELDS(description, tutorialController, ballTransform, tutorialCheckpoints, pathCheckpoints,
                  rivalCheckpoints, arrowGuide, arrowPositions, arrowRotations);
}

void CheckpointsController::OnStart() {
    for (const Ref<Object>& checkpoint : AllCheckpoints()) {
        checkpoint->Get<CheckpointTrigger>()->OnCheckpointReached.Add(this,
                                                                      &CheckpointsController::OnCheckpointReached);
    }
    // Steps completed double as the index of the next checkpoint: after two, the third is shown.
    EnableNextCheckpoint(tutorialController->CurrentTutorialPlayerStepsCompleted());
}

std::vector<Ref<Object>> CheckpointsController::AllCheckpoints() const {
    std::vector<Ref<Object>> all = pathCheckpoints;
    all.insert(all.end(), tutorialCheckpoints.begin(), tutorialCheckpoints.end());
    all.insert(all.end(), rivalCheckpoints.begin(), rivalCheckpoints.end());
    return all;
}

void CheckpointsController::InitializeCheckpointsQueue() {
    for (const Ref<Object>& checkpoint : AllCheckpoints()) checkpoint->Get<Collider>()->SetEnabled(true);
    // Emptied first, so points left from an unfinished run do not come before the new ones.
    // LureRivalOn then takes the first point at once: three points leave two waiting.
    pathCheckpointsQueue = {};
    for (const Ref<Object>& point : pathCheckpoints) pathCheckpointsQueue.push(point);
    LureRivalOn();
}

void CheckpointsController::EnableNextCheckpoint(int index) {
    for (int i = 0; const Ref<Object>& checkpoint : tutorialCheckpoints) checkpoint->SetActive(i++ == index);
}

void CheckpointsController::MoveGuideArrow(int index) {
    // Past the last position the arrow stays where it is. A rotation list shorter than the
    // positions throws below.
    if (index >= std::ssize(arrowPositions)) return;
    arrowGuide->SetPosition(arrowPositions[index]);
    arrowGuide->SetRotation(FromEuler(arrowRotations.at(index)));
}

void CheckpointsController::OnCheckpointReached(const std::string& checkpointTag, const std::string& playerTag) {
    if (playerTag != Constants::IT_RIVAL_TAG) {
        // The step is completed first, because the two calls after it read the new count.
        tutorialController->CompletePlayerStep();
        EnableNextCheckpoint(tutorialController->CurrentTutorialPlayerStepsCompleted());
        MoveGuideArrow(tutorialController->CurrentTutorialPlayerStepsCompleted());
    } else if (checkpointTag == Constants::IT_PATH_CHECKPOINT_TAG) {
        LureRivalOn();
    } else {
        tutorialController->CompleteRivalStep();
    }
}

void CheckpointsController::LureRivalOn() {
    // After the last path point the ball stays there.
    if (pathCheckpointsQueue.empty()) return;
    ballTransform->SetPosition(pathCheckpointsQueue.front()->Position());
    pathCheckpointsQueue.pop();
}

}  // namespace strivix

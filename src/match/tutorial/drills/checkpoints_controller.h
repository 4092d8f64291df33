#pragma once

#include <queue>

#include "app/common.h"
#include "engine/physics/contact.h"

namespace strivix {

class TutorialController;

/// Notices the runner that its tag is for, once until its collider is enabled again.
class CheckpointTrigger final : public Component, public ContactListener {
public:
    Event<const std::string& /*checkpointTag*/, const std::string& /*playerTag*/> OnCheckpointReached;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

/// The course of the two running drills. The rival races along it by chasing the hidden ball from point to point.
class CheckpointsController final : public Component {
public:
    void InitializeCheckpointsQueue();
    /// Shows that checkpoint of the user's alone, or none beyond the last.
    void EnableNextCheckpoint(int index);
    void MoveGuideArrow(int index);

    void Describe(Description& description) override;

private:
    void OnStart() override;

    std::vector<Ref<Object>> AllCheckpoints() const;
    void OnCheckpointReached(const std::string& checkpointTag, const std::string& playerTag);
    void LureRivalOn();

    Ref<TutorialController> tutorialController;
    Ref<Object> ballTransform;
    std::vector<Ref<Object>> tutorialCheckpoints, pathCheckpoints, rivalCheckpoints;
    Ref<Object> arrowGuide;
    std::vector<Vec3> arrowPositions, arrowRotations;  ///< One of each for each of the user's checkpoints; degrees.
    std::queue<Ref<Object>> pathCheckpointsQueue;
};

}  // namespace strivix

#pragma once

#include <optional>
#include <queue>

#include "app/common.h"
#include "engine/physics/contact.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace strivix {

class TutorialController;

/// A ring drawn flat on the ground.
struct GroundRing {
    Vec3 centre;
    float radius = 0;  ///< Metres, to its outer edge.
};

/// Notices the runner that its tag is for, once until its collider is enabled again. Where a ring is drawn, the zone is
/// the ring's disc on the ground as it is drawn: the runner counts once its body, seen from above, stands over some of
/// it, and not before, whatever the trigger reaches.
class CheckpointTrigger final : public Component, public ContactListener {
public:
    Event<const std::string& /*checkpointTag*/, const std::string& /*playerTag*/> OnCheckpointReached;

    /// Where the ring is drawn now, if one is.
    std::optional<GroundRing> DrawnRing() const;

    void Describe(Description& description) override;

private:
    void OnTriggerEnter(Ref<Collider> other) override { Notice(other); }
    void OnTriggerStay(Ref<Collider> other) override { Notice(other); }
    void Notice(Ref<Collider> other);

    Ref<SpriteRenderer> ring;  ///< Drawn to the edges of its square.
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

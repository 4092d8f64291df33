#pragma once

#include <vector>

#include "engine/animation/state_machine.h"
#include "engine/core/ref.h"
#include "engine/scene/version_watch.h"

namespace engine {

class Object;

/// The objects that a graph's bones name, and the poses that a state machine gives them.
class Rig {
public:
    /// The graph must outlive it.
    explicit Rig(const AnimatorGraph& graph);

    /// Finds the bones below `owner` the first time, and again after its model has been replaced.
    void Bind(Ref<Object> owner);
    /// Puts the bones back where they were found, and forgets them.
    void Release();

    void Pose(const StateMachine& machine);
    /// How far the root bone went over the ground in the last advance, in its parent's space.
    Vec3 RootTravel(const StateMachine& machine) const;
    /// After posing.
    void LookAt(Vec3 point, float headWeight, float bodyWeight);

private:
    struct BonePose {
        Vec3 position{};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };
    using Poses = std::vector<BonePose>;

    static void Blend(Poses& poses, const Poses& towards, float weight);
    void Sample(const AnimatorGraph::Clip& clip, float phase, Poses& poses);
    void Sample(const StateMachine::Mix& mix, float phase, Poses& poses);
    void Apply(const Poses& poses) const;
    Vec3 RootTravel(const AnimatorGraph::Clip& clip, const StateMachine::Visit& visit) const;

    const AnimatorGraph& graph_;
    std::vector<Ref<Object>> bones_;
    Ref<Object> anyBone_;  ///< Stands for all: a model goes as a whole.
    SubtreeWatch found_;   ///< The owner's subtree as it stood when the bones were last found under it.
    Poses rest_;
    Poses result_;
    Poses visitPoses_;
    Poses clipPoses_;
    std::vector<ClipChannel::Cursor> cursors_;  ///< One for each timeline of the graph's clips.
    std::vector<ClipChannel::Place> places_;    ///< In each timeline of the clip being sampled.
};

}  // namespace engine

/*
 * Samples the clips of a state machine's visits, blends them into one pose per bone and writes
 * that to the scene objects. The pose vectors share the index order of the graph's bones. Bind
 * must come first, because it finds the objects and records the rest pose that sampling starts
 * from. LookAt turns bones on top of what Pose wrote, and the next Pose overwrites it.
 */
#include "engine/animation/rig.h"

#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kMaxHeadTurn = 65;
constexpr float kMaxSpineTurn = 45;
/// Beyond this angle a look fades away, so that a point passing behind does not whip the head round.
constexpr float kLookFadesFrom = 120;

/// Where in its clips a visit is, 0..1.
float PhaseOf(const AnimatorGraph::State& state, double progress) {
    // A looping progress of 2.25 gives 0.25, while a state that does not loop stays at 1 and so
    // holds its last pose.
    return static_cast<float>(state.loop ? progress - std::floor(progress) : std::min(progress, 1.0));
}

// Turns about the axis square to both directions. With a limit of 65 and full weight, a point 150
// degrees away is halfway through the fade, so the turn is 32.5 degrees.
void TurnTowards(Object& bone, Vec3 direction, float weight, float maxDegrees) {
    const Vec3 axis = Normalized(glm::cross(bone.Forward(), direction));
    if (weight <= 0 || axis == Vec3{}) return;
    const float angle = Angle(bone.Forward(), direction);
    const float turn = std::min(angle, maxDegrees) * Clamp01(weight) * InverseLerp(180, kLookFadesFrom, angle);
    bone.SetRotation(AngleAxis(turn, axis) * bone.Rotation());
}

}  // namespace

Rig::Rig(const AnimatorGraph& graph)
    : graph_(graph), bones_(graph.bones.size()), rest_(graph.bones.size()), cursors_(graph.timelineCount) {}

// While no bone has been found, each call searches again. A change elsewhere in the subtree only
// renews the watch, as long as the known bone is still below the owner.
void Rig::Bind(Ref<Object> owner) {
    if (anyBone_ && !found_.Changed(*owner)) return;
    if (anyBone_ && anyBone_->IsWithin(owner)) return found_.Keep(*owner);
    // Must come before the search, which overwrites the rest poses that the old bones are put back
    // to.
    Release();
    for (size_t i = 0; i < bones_.size(); ++i) {
        bones_[i] = owner->FindDescendant(graph_.bones[i]);
        if (!bones_[i]) continue;
        anyBone_ = bones_[i];
        // Read from the object as it stands, so a bone that was still animated here would make
        // that pose its rest pose.
        rest_[i] = {anyBone_->LocalPosition(), anyBone_->LocalRotation(), anyBone_->LocalScale()};
    }
    found_.Keep(*owner);
}

void Rig::Release() {
    Apply(rest_);
    std::ranges::fill(bones_, nullptr);
    anyBone_ = nullptr;
}

void Rig::Pose(const StateMachine& machine) {
    // Each visit blends over what those before it give, the first over the rest pose, by how far it has faded in; one
    // that has faded in fully hides them.
    const auto visits = machine.Visits();
    if (visits.front().weight < 1) result_ = rest_;
    for (const StateMachine::Visit& visit : visits) {
        const bool hidesThoseBefore = visit.weight >= 1;
        Sample(machine.MixOf(*visit.state), PhaseOf(*visit.state, visit.progress),
               hidesThoseBefore ? result_ : visitPoses_);
        // With weights 1, 0.25 and 0.5, a position ends up as 0.375 of the first visit, 0.125 of
        // the second and 0.5 of the third.
        if (!hidesThoseBefore) Blend(result_, visitPoses_, visit.weight);
    }
    // Only the root's height comes from the clips. Its way over the ground is left to RootTravel,
    // and would count twice if it also stayed in the pose of an owner moved by that.
    if (graph_.root) {
        Vec3& position = result_[*graph_.root].position;
        position = Flat(rest_[*graph_.root].position) + kUp * position.y;
    }
    Apply(result_);
}

void Rig::Blend(Poses& poses, const Poses& towards, float weight) {
    // More than a shortcut: when a mix lies wholly at its high clip, Sample has not filled
    // `poses`, which may be stale or still empty.
    if (weight >= 1) {
        poses = towards;
        return;
    }
    for (size_t i = 0; i < poses.size(); ++i) {
        poses[i] = {Lerp(poses[i].position, towards[i].position, weight),
                    Slerp(poses[i].rotation, towards[i].rotation, weight),
                    Lerp(poses[i].scale, towards[i].scale, weight)};
    }
}

// Both clips are read at the same phase, not the same time, so they keep step: at phase 0.5, clips
// of 1 s and 0.6 s are read at 0.5 s and 0.3 s.
void Rig::Sample(const StateMachine::Mix& mix, float phase, Poses& poses) {
    if (mix.towardsHigh < 1) Sample(*mix.low, phase, poses);
    if (mix.towardsHigh <= 0) return;
    // A blend may hold one clip at two places, and both give the same pose.
    if (mix.towardsHigh < 1 && mix.high->data == mix.low->data) {
        clipPoses_ = poses;
    } else {
        Sample(*mix.high, phase, clipPoses_);
    }
    Blend(poses, clipPoses_, mix.towardsHigh);
}

void Rig::Sample(const AnimatorGraph::Clip& clip, float phase, Poses& poses) {
    // Bones and properties without a track keep their rest values, and a clip that was not found
    // gives the rest pose.
    poses = rest_;
    if (!clip.data) return;
    const float time = phase * clip.duration;
    places_.clear();
    ClipChannel::Cursor* cursor = cursors_.data() + clip.firstTimeline;
    // One search serves all the channels on a timeline. The order matters, since a channel's
    // `timeline` is an index into places_.
    for (const size_t first : clip.data->timelines) places_.push_back(clip.data->channels[first].Find(time, *cursor++));
    for (const auto& [bone, keys] : clip.tracks) {
        const ClipChannel::Place place = keys->held ? ClipChannel::Place{} : places_[keys->timeline];
        switch (keys->property) {
            case ClipChannel::Property::Position: poses[bone].position = keys->SampleVector(place); break;
            case ClipChannel::Property::Rotation: poses[bone].rotation = keys->SampleRotation(place); break;
            case ClipChannel::Property::Scale: poses[bone].scale = keys->SampleVector(place); break;
        }
    }
}

void Rig::Apply(const Poses& poses) const {
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i]) bones_[i]->SetLocalPose(poses[i].position, poses[i].rotation, poses[i].scale);
    }
}

Vec3 Rig::RootTravel(const StateMachine& machine) const {
    Vec3 travel{};
    for (const StateMachine::Visit& visit : machine.Visits()) {
        const StateMachine::Mix mix = machine.MixOf(*visit.state);
        travel = Lerp(travel, Lerp(RootTravel(*mix.low, visit), RootTravel(*mix.high, visit), mix.towardsHigh),
                      visit.weight);
    }
    return Flat(travel);
}

Vec3 Rig::RootTravel(const AnimatorGraph::Clip& clip, const StateMachine::Visit& visit) const {
    for (const auto& [bone, keys] : clip.tracks) {
        // With no root in the graph this skips each track, and the travel is zero.
        if (bone != graph_.root || keys->property != ClipChannel::Property::Position) continue;
        const auto at = [&](float phase) { return keys->SampleVector(phase * clip.duration); };
        const float laps = visit.state->loop ? std::floor(visit.progress) - std::floor(visit.progressBefore) : 0;
        return at(PhaseOf(*visit.state, visit.progress)) - at(PhaseOf(*visit.state, visit.progressBefore)) +
               (at(1) - at(0)) * laps;
    }
    return {};
}

void Rig::LookAt(Vec3 point, float headWeight, float bodyWeight) {
    const Ref<Object>& head = bones_[graph_.head];
    const Ref<Object>& spine = bones_[graph_.spine];
    if (!head) return;
    if (spine) TurnTowards(*spine, Flat(point - head->Position()), bodyWeight, kMaxSpineTurn);
    // The head's position is read again, as turning the spine may have moved it.
    TurnTowards(*head, point - head->Position(), headWeight, kMaxHeadTurn);
}

}  // namespace engine

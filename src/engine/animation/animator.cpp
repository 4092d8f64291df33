/*
 * Advances a state machine for each live animator and moves the bones below its object to match.
 * AnimationSystem calls Step in the Animation phase; Step advances the machine, poses the bones
 * and then sends the events that were passed. Graph, machine and rig live together in a Playback,
 * which Load replaces as a whole, so parameters and state start afresh with it. Without one,
 * parameters read as 0, the state has an empty name and changes are ignored.
 */
#include "engine/animation/animator.h"

#include "engine/animation/rig.h"
#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

ENGINE_COMPONENT(Animator);

/// Runs the live animators, in the order in which they were enabled.
class AnimationSystem final : public System {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        running_ = live;  // An event may enable or disable animators.
        // Walking the copy keeps the loop valid while `live` changes. An animator enabled midway
        // waits for the next run, and one that is gone or no longer live is skipped.
        for (const Ref<Animator>& animator : running_) {
            if (animator && animator->IsLive()) animator->Step();
        }
    }

    std::vector<Ref<Animator>> live;

private:
    std::vector<Ref<Animator>> running_;
};

struct Animator::Playback {
    explicit Playback(std::shared_ptr<const AnimatorGraph> played) : graph(std::move(played)) {}

    // First, because the machine and the rig are initialised from it. MoveBones also unpacks the
    // three members in this order.
    std::shared_ptr<const AnimatorGraph> graph;
    StateMachine machine{*graph};
    Rig rig{*graph};
};

Animator::Animator() = default;
// Defined here, where Playback is complete, since the unique_ptr has to be able to delete it.
Animator::~Animator() = default;

void Animator::Describe(Description& description) {
    ENGINE_FIELDS(description, graph_, speed_, rootMotion_, unscaledTime_);
}

void Animator::OnBuild(Reader& reader) {
    for (const std::string& error : Load()) reader.Fail(error);
}

void Animator::OnEnable() {
    World::Use<AnimationSystem>().live.emplace_back(this);
}

void Animator::OnDisable() {
    std::erase(World::Use<AnimationSystem>().live, this);
}

void Animator::SetGraph(AnimatorKey graph) {
    graph_ = std::move(graph);
    Rebind();
}

void Animator::Rebind() {
    for (const std::string& error : Load()) LogError("{}", error);
}

std::vector<std::string> Animator::Load() {
    if (playback_) playback_->rig.Release();
    std::vector<std::string> errors;
    const auto graph = graph_ ? AnimatorGraph::Load(graph_, errors) : nullptr;
    playback_ = graph ? std::make_unique<Playback>(graph) : nullptr;
    return errors;
}

void Animator::Step() {
    if (!playback_) return;
    // An event's handler may replace the playback, so the graph that owns the events is held here.
    const std::shared_ptr<const AnimatorGraph> graph = playback_->graph;
    // A negative speed counts as 0. At 0 the machine gets no time, but the bones are still posed
    // and the look still applies.
    const float seconds = (unscaledTime_ ? Time::UnscaledDelta() : Time::Delta()) * std::max(0.0f, speed_);
    const StateMachine::Events events = playback_->machine.Advance(seconds);
    // Before the events, so that handlers find the bones in this step's pose, and because a
    // handler may leave playback_ null.
    MoveBones();
    for (const AnimatorGraph::Event* event : events) Self()->Send(event->call, event->argument);
}

void Animator::MoveBones() {
    auto& [graph, machine, rig] = *playback_;
    rig.Bind(Self());
    rig.Pose(machine);
    if (rootMotion_ && graph->root) Self()->SetPosition(Self()->ToWorld(rig.RootTravel(machine)));
    if (look_.headWeight > 0 || look_.bodyWeight > 0) rig.LookAt(look_.point, look_.headWeight, look_.bodyWeight);
}

std::optional<int> Animator::Known(std::optional<int> index, std::string_view name) const {
    // The insertion succeeds only once per name, which limits the warnings. States and parameters
    // share the set, and a new graph doesn't clear it.
    if (!index && unknownNames_.emplace(name).second) {
        LogWarning("{}: the animator \"{}\" has no \"{}\"", Self()->Path(), graph_.key, name);
    }
    return index;
}

bool Animator::HasParameter(std::string_view name) const {
    return playback_ && playback_->graph->FindParameter(name);
}

float Animator::GetFloat(std::string_view name) const {
    const std::optional<int> parameter = playback_ ? Known(playback_->graph->FindParameter(name), name) : std::nullopt;
    return parameter ? playback_->machine.Get(*parameter) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    // NaN and infinity are dropped here, for the damped form as well.
    if (!playback_ || !std::isfinite(value)) return;
    if (const auto parameter = Known(playback_->graph->FindParameter(name), name)) {
        playback_->machine.Set(*parameter, value);
    }
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    // With dampTime 0.1 and deltaTime 0.1 the step covers 1 - 1/e, about 63%, of the way: from 0
    // towards 10 it reaches 6.3. Two steps of 0.05 end at the same value, so the easing doesn't
    // depend on the frame rate.
    SetFloat(name, dampTime > 0 ? Lerp(GetFloat(name), value, 1 - std::exp(-deltaTime / dampTime)) : value);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (!playback_) return;
    if (const auto index = Known(playback_->graph->FindState(state), state)) playback_->machine.Enter(*index, seconds);
}

const std::string& Animator::StateName() const {
    static const std::string kNone;
    return playback_ ? playback_->machine.Current().state->name : kNone;
}

float Animator::StateLength() const {
    // speed_ isn't counted in this length.
    return playback_ ? playback_->machine.MixOf(*playback_->machine.Current().state).Length() : 0;
}

float Animator::StateProgress() const {
    return playback_ ? static_cast<float>(playback_->machine.Current().progress) : 0;
}

bool Animator::IsInTransition() const {
    return playback_ && playback_->machine.IsFading();
}

Ref<Object> Animator::Bone(std::string_view name) const {
    return Self()->FindDescendant(name);
}

Ref<Object> Animator::HeadBone() const {
    // Without a graph it looks for the name that a file has by default, "Head".
    return Bone(playback_ ? playback_->graph->bones[playback_->graph->head] : AnimatorFile().head);
}

}  // namespace engine

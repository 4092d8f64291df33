#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/content_key.h"

namespace engine {

/// Moves the bones below its object by the state machine in an animator file (see docs/content/animation.md).
/// It is game logic: it runs whether or not anything is drawn, and sends its clips' events by name to every
/// component on its object.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    /// Starts it afresh. A file that cannot be used is logged, and nothing plays.
    void SetGraph(AnimatorKey graph);

    // An unknown parameter is logged once and otherwise ignored.
    void SetFloat(std::string_view name, float value);
    /// Eases towards the value over about `dampTime` seconds.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// It stays set until a transition takes it or it is reset.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    bool HasParameter(std::string_view name) const;

    /// Goes to a state whatever the transitions say.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);

    /// During a transition these describe the state being left.
    const std::string& StateName() const;
    /// Seconds.
    float StateLength() const;
    /// 1 is once through; it keeps counting in a loop.
    float StateProgress() const;
    bool IsInTransition() const;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    void SetRootMotion(bool applies) { rootMotion_ = applies; }

    Ref<Object> Bone(std::string_view name) const;
    Ref<Object> HeadBone() const;
    /// Finds the bones again, clears the parameters and returns to the first state.
    void Rebind();
    /// Turns the head and the upper body towards a point, each by a weight of 0..1, until told otherwise.
    void SetLookAt(Vec3 point, float weight, float bodyWeight = 0) { look_ = {point, weight, bodyWeight}; }

    void Describe(Description& description) override;

private:
    friend class AnimationSystem;
    struct Playback;

    struct Look {
        Vec3 point{};
        float headWeight = 0;
        float bodyWeight = 0;
    };

    void OnBuild(Reader& reader) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Returns what is wrong with the file.
    std::vector<std::string> Load();
    void Step();
    void MoveBones();
    /// Passes on the result of a look-up, and logs the first that fails for each name.
    std::optional<int> Known(std::optional<int> index, std::string_view name) const;

    AnimatorKey graph_;
    float speed_ = 1;
    bool rootMotion_ = false;
    bool unscaledTime_ = false;

    std::unique_ptr<Playback> playback_;  ///< Null without a graph.
    Look look_;
    mutable std::set<std::string> unknownNames_;
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/content_key.h"

namespace engine {

/// Moves the bones below its object by the state machine in an animator file (see docs/content/animation.md).
/// It is game logic: it runs whether or not anything is drawn, and sends its clips' events by name to every
/// component on its object.
class Animator final : public Component {
public:
    void SetGraph(AnimatorKey graph);

    // An unknown parameter is logged once and otherwise ignored.
    void SetFloat(std::string_view name, float value);
    /// Eases towards the value over about `dampTime` seconds.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    /// It stays set until a transition takes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// Goes to a state whatever the transitions say.
    void Play(std::string_view state);
    void CrossFade(std::string_view state, float seconds);

    /// During a transition these describe the state being left.
    const std::string& StateName() const;
    /// Seconds.
    float StateLength() const;
    /// 1 is once through; it keeps counting in a loop.
    float StateProgress() const;
    bool IsInTransition() const;

    float Speed() const;
    void SetSpeed(float speed);
    void SetUnscaledTime(bool unscaled);
    void SetRootMotion(bool applies);

    Ref<Object> Bone(std::string_view name) const;
    Ref<Object> HeadBone() const;
    /// Finds the bones again and returns to the first state.
    void Rebind();
    /// Turns the head and the upper body towards a point, each by a weight of 0..1, until told otherwise.
    void SetLookAt(Vec3 point, float weight, float bodyWeight = 0);

    void Describe(Description& description) override;
};

}  // namespace engine

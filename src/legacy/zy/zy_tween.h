#pragma once

#include <vector>

#include "app/common.h"
#include "app/utilities/subject.h"
#include "engine/tween/tween.h"

namespace strivix {

/// A designer-placed transition of one property of its own object. It captures the property's value at its first use
/// as the default, and builds tweens from that default to its target (forward) or back to the default (reverse).
class ZyTween : public Component {
public:
    void Describe(Description& description) override;

    /// Captures the defaults, once.
    void Init();
    /// Stops what Play or Rewind started, without completing it.
    void Kill();
    /// A new tween each call; the caller plays it, puts it into a sequence or kills it.
    Tween GetTween(bool reverse);
    void Play(bool reverse);
    void Rewind() { Play(true); }
    /// Back to the defaults at once.
    void Unapply();
    /// On the targets at once.
    void Apply();

    bool IsInitted() const { return m_Initted; }
    Tween CurrentTween() const { return m_CurrentTween; }

    std::string m_ID = "Tween";
    float m_Duration = 0.35f;
    Ease m_EaseType = Ease::InOutQuad;
    bool m_IgnoreTimeScale = false;  ///< Kept with the component; the settings below decide.
    bool m_IgnoreSettings = true;    ///< When set, a tween keeps the library's own ease and time.

protected:
    virtual void InitParameters() = 0;
    virtual Tween CreateTween() = 0;
    virtual Tween CreateReverseTween() = 0;
    virtual void UnapplyTweener() = 0;
    virtual void ApplyTweener() = 0;

    friend class ZySequencer;
    friend class ZyView;

private:
    Tween m_CurrentTween;
    bool m_Initted = false;
};

class ZyFadeTween final : public ZyTween {
public:
    void Describe(Description& description) override;

    float m_TargetAlpha = 0;
    Ref<CanvasGroup> m_Fadable;

private:
    void InitParameters() override;
    Tween CreateTween() override;
    Tween CreateReverseTween() override;
    void UnapplyTweener() override;
    void ApplyTweener() override;

    float m_DefaultAlpha = 1;
};

/// The target is an offset from the default local position.
class ZyMoveTween final : public ZyTween {
public:
    void Describe(Description& description) override;

    Vec3 m_TargetPosition{0};

private:
    void InitParameters() override;
    Tween CreateTween() override;
    Tween CreateReverseTween() override;
    void UnapplyTweener() override;
    void ApplyTweener() override;

    Vec3 m_DefaultPosition{0};
};

/// Runs a share from 0 to 1 and sizes the object's widget from the default size to the target.
class ZyRectDimensionsTween final : public ZyTween {
public:
    void Describe(Description& description) override;
    void SetTargetDimensions(Vec2 dimensions) { m_TargetDimensions = dimensions; }
    void UpdateDimensions(float value);
    float CurrentLerp() const { return m_CurrentLerp; }

    Vec2 m_TargetDimensions{0};

private:
    void InitParameters() override;
    Tween CreateTween() override;
    Tween CreateReverseTween() override;
    void UnapplyTweener() override;
    void ApplyTweener() override;

    Vec2 m_DefaultDimensions{0};
    Ref<Widget> m_RectTransform;
    float m_CurrentLerp = 0;
};

/// Runs a share from 0 to 1 and moves the object's widget by up to the offset.
class ZyRectMoveTween final : public ZyTween {
public:
    void Describe(Description& description) override;
    void UpdateMove(float value);
    float CurrentLerp() const { return m_CurrentLerp; }

    Vec2 m_Offset{0};

private:
    void InitParameters() override;
    Tween CreateTween() override;
    Tween CreateReverseTween() override;
    void UnapplyTweener() override;
    void ApplyTweener() override;

    Vec2 m_DefaultPosition{0};
    Ref<Widget> m_RectTransform;
    float m_CurrentLerp = 0;
};

/// The target is absolute local Euler angles, reached the shortest way.
class ZyRotateTween final : public ZyTween {
public:
    void Describe(Description& description) override;

    Vec3 m_TargetRotation{0};

private:
    void InitParameters() override;
    Tween CreateTween() override;
    Tween CreateReverseTween() override;
    void UnapplyTweener() override;
    void ApplyTweener() override;

    Vec3 m_DefaultRotation{0};
};

/// The target is an absolute local scale, never quite zero.
class ZyScaleTween final : public ZyTween {
public:
    void Describe(Description& description) override;

    Vec3 m_TargetScale{0};

private:
    void InitParameters() override;
    Tween CreateTween() override;
    Tween CreateReverseTween() override;
    void UnapplyTweener() override;
    void ApplyTweener() override;

    Vec3 m_DefaultScale{1};
};

/// A pause of its duration, both ways.
class ZyWaitTween final : public ZyTween {
private:
    void InitParameters() override {}
    Tween CreateTween() override;
    Tween CreateReverseTween() override { return CreateTween(); }
    void UnapplyTweener() override {}
    void ApplyTweener() override {}
};

/// Other transitions together, one after another, or staggered; going back takes them from the last.
class ZySequencer final : public ZyTween {
public:
    void Describe(Description& description) override;
    /// The same children in the opposite order.
    void ReverseList();

    CompositionType m_CompositionType = CompositionType::Parallel;
    float m_StaggerAmount = 0.1f;
    std::vector<Ref<ZyTween>> m_Tweeners;
    float m_Delay = 0;
    Vec3 m_DefaultRotation{0};  ///< Kept with the component; nothing reads it.
    Action OnComplete;
    Action OnCompleteReverse;

private:
    void InitParameters() override;
    Tween CreateTween() override { return Combine(false); }
    Tween CreateReverseTween() override { return Combine(true); }
    void UnapplyTweener() override;
    void ApplyTweener() override;

    Tween Combine(bool reverse);
};

}  // namespace strivix

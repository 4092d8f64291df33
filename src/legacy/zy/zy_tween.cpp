/*
 * Implements transitions that can be played, reversed, or set at once to either end. The base
 * class owns the order of work: it captures the defaults first, then asks the subclass for a
 * forward or reverse tween, or for a direct write of the property. A sequencer is itself such a
 * transition, so it can hold other sequencers, and it drives its children through the same hooks.
 * A tween started by Play is remembered for Kill; one handed out by GetTween belongs to the
 * caller.
 */
#include "legacy/zy/zy_tween.h"

#include "engine/scene/description.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"

namespace strivix {

ENGINE_COMPONENT(ZyFadeTween);
ENGINE_COMPONENT(ZyMoveTween);
ENGINE_COMPONENT(ZyRectDimensionsTween);
ENGINE_COMPONENT(ZyRectMoveTween);
ENGINE_COMPONENT(ZyRotateTween);
ENGINE_COMPONENT(ZyScaleTween);
ENGINE_COMPONENT(ZyWaitTween);
ENGINE_COMPONENT(ZySequencer);

void ZyTween::Describe(Description& description) {
    ENGINE_FIELDS(description, m_ID, m_Duration, m_EaseType, m_IgnoreTimeScale, m_IgnoreSettings);
}

void ZyTween::Init() {
    // A second capture could come in the middle of a transition and take a half-way value for the
    // default.
    if (m_Initted) return;
    InitParameters();
    m_Initted = true;
}

void ZyTween::Kill() {
    m_CurrentTween.Kill();
    m_CurrentTween = {};
}

Tween ZyTween::GetTween(bool reverse) {
    // The subclass's tween reads the captured defaults, so the capture has to come first.
    Init();
    Tween tween = reverse ? CreateReverseTween() : CreateTween();
    tween.SetId(m_ID);
    if (!m_IgnoreSettings) tween.SetEase(m_EaseType).SetUnscaled(true);
    return tween;
}

void ZyTween::Play(bool reverse) {
    // Two tweens running at once would both write the same property.
    Kill();
    m_CurrentTween = GetTween(reverse);
    m_CurrentTween.Play();
}

void ZyTween::Unapply() {
    // Before the capture, the default members hold just their initial values, and writing those
    // would overwrite what the scene set up.
    if (!m_Initted) return;
    // A tween left running would overwrite the restored value on its next update.
    Kill();
    UnapplyTweener();
}

void ZyTween::Apply() {
    // Captures the value before it is overwritten, so that Unapply can still bring it back.
    Init();
    ApplyTweener();
}

// ---- Fade

void ZyFadeTween::Describe(Description& description) {
    ZyTween::Describe(description);
    ENGINE_FIELDS(description, m_TargetAlpha, m_Fadable);
}

void ZyFadeTween::InitParameters() {
    if (m_Fadable) m_DefaultAlpha = m_Fadable->Alpha();
}

Tween ZyFadeTween::CreateTween() {
    // An empty sequence stands in for the fade, so a caller can still play it or put it into
    // another sequence.
    if (!m_Fadable) return Tweens::MakeSequence();
    return Tweens::Fade(m_Fadable, m_TargetAlpha, m_Duration);
}

Tween ZyFadeTween::CreateReverseTween() {
    if (!m_Fadable) return Tweens::MakeSequence();
    return Tweens::Fade(m_Fadable, m_DefaultAlpha, m_Duration);
}

void ZyFadeTween::ApplyTweener() {
    if (m_Fadable) m_Fadable->SetAlpha(m_TargetAlpha);
}

void ZyFadeTween::UnapplyTweener() {
    if (m_Fadable) m_Fadable->SetAlpha(m_DefaultAlpha);
}

// ---- Move

void ZyMoveTween::Describe(Description& description) {
    ZyTween::Describe(description);
    ENGINE_FIELDS(description, m_TargetPosition);
}

void ZyMoveTween::InitParameters() {
    m_DefaultPosition = Self()->LocalPosition();
}

Tween ZyMoveTween::CreateTween() {
    // The end is counted from the captured default, not from the current position, so repeated
    // plays do not drift: a default x of 10 with an offset of 5 ends at 15 each time.
    return Tweens::MoveLocal(Self(), m_DefaultPosition + m_TargetPosition, m_Duration);
}

Tween ZyMoveTween::CreateReverseTween() {
    return Tweens::MoveLocal(Self(), m_DefaultPosition, m_Duration);
}

void ZyMoveTween::ApplyTweener() {
    Self()->SetLocalPosition(m_DefaultPosition + m_TargetPosition);
}

void ZyMoveTween::UnapplyTweener() {
    Self()->SetLocalPosition(m_DefaultPosition);
}

// ---- Widget size and position, driven by a share that a reverse takes back from wherever it is

void ZyRectDimensionsTween::Describe(Description& description) {
    ZyTween::Describe(description);
    ENGINE_FIELDS(description, m_TargetDimensions);
}

void ZyRectDimensionsTween::InitParameters() {
    // The object must carry a Widget, as the pointer is used without a check here and in the
    // methods below.
    m_RectTransform = Self()->Get<Widget>();
    m_DefaultDimensions = m_RectTransform->Size();
    m_CurrentLerp = 0;
}

// Called by the tween with the running share. From a default width of 100 to a target of 300, a
// share of 0.25 gives 150. An ease that overshoots is clamped for the size, while m_CurrentLerp
// keeps the raw value.
void ZyRectDimensionsTween::UpdateDimensions(float value) {
    const float share = std::clamp(value, 0.0f, 1.0f);
    m_RectTransform->SetSize(m_DefaultDimensions + (m_TargetDimensions - m_DefaultDimensions) * share);
    m_CurrentLerp = value;
}

Tween ZyRectDimensionsTween::CreateTween() {
    return Tweens::Value(m_CurrentLerp, 1, m_Duration, {this, &ZyRectDimensionsTween::UpdateDimensions});
}

Tween ZyRectDimensionsTween::CreateReverseTween() {
    // Starts from the share reached when the tween is built, so turning back at 0.25 runs from
    // there to 0 without a jump, though still over the full duration.
    return Tweens::Value(m_CurrentLerp, 0, m_Duration, {this, &ZyRectDimensionsTween::UpdateDimensions});
}

void ZyRectDimensionsTween::ApplyTweener() {
    m_RectTransform->SetSize(m_TargetDimensions);
    // The share has to follow a direct write, or the next tween would start from the old one and
    // make the widget jump.
    m_CurrentLerp = 1;
}

void ZyRectDimensionsTween::UnapplyTweener() {
    m_RectTransform->SetSize(m_DefaultDimensions);
    m_CurrentLerp = 0;
}

void ZyRectMoveTween::Describe(Description& description) {
    ZyTween::Describe(description);
    ENGINE_FIELDS(description, m_Offset);
}

void ZyRectMoveTween::InitParameters() {
    m_RectTransform = Self()->Get<Widget>();
    m_DefaultPosition = m_RectTransform->AnchoredPosition();
    m_CurrentLerp = 0;
}

// With an offset of 40 and a share of 0.5 the widget stands 20 from its default position; the
// share is kept for the next tween to start from.
void ZyRectMoveTween::UpdateMove(float value) {
    m_RectTransform->SetAnchoredPosition(m_DefaultPosition + m_Offset * std::clamp(value, 0.0f, 1.0f));
    m_CurrentLerp = value;
}

Tween ZyRectMoveTween::CreateTween() {
    return Tweens::Value(m_CurrentLerp, 1, m_Duration, {this, &ZyRectMoveTween::UpdateMove});
}

Tween ZyRectMoveTween::CreateReverseTween() {
    return Tweens::Value(m_CurrentLerp, 0, m_Duration, {this, &ZyRectMoveTween::UpdateMove});
}

void ZyRectMoveTween::ApplyTweener() {
    m_RectTransform->SetAnchoredPosition(m_DefaultPosition + m_Offset);
    m_CurrentLerp = 1;
}

void ZyRectMoveTween::UnapplyTweener() {
    m_RectTransform->SetAnchoredPosition(m_DefaultPosition);
    m_CurrentLerp = 0;
}

// ---- Rotation and scale

void ZyRotateTween::Describe(Description& description) {
    ZyTween::Describe(description);
    ENGINE_FIELDS(description, m_TargetRotation);
}

void ZyRotateTween::InitParameters() {
    // Held as Euler angles because the reverse tween takes angles; UnapplyTweener converts them
    // back.
    m_DefaultRotation = ToEuler(Self()->LocalRotation());
}

Tween ZyRotateTween::CreateTween() {
    return Tweens::RotateLocal(Self(), m_TargetRotation, m_Duration);
}

Tween ZyRotateTween::CreateReverseTween() {
    return Tweens::RotateLocal(Self(), m_DefaultRotation, m_Duration);
}

void ZyRotateTween::ApplyTweener() {
    Self()->SetLocalRotation(FromEuler(m_TargetRotation));
}

void ZyRotateTween::UnapplyTweener() {
    Self()->SetLocalRotation(FromEuler(m_DefaultRotation));
}

void ZyScaleTween::Describe(Description& description) {
    ZyTween::Describe(description);
    ENGINE_FIELDS(description, m_TargetScale);
}

// A scale of exactly zero cannot be undone by the engine's inverse transforms.
void ZyScaleTween::InitParameters() {
    m_DefaultScale = Self()->LocalScale();
    const Vec3 difference = m_TargetScale;
    // The dot product is the squared length, so this catches lengths under 0.00001, where all
    // three axes are nearly zero; a scale of (0, 1, 1) stays as it is. The member itself is
    // replaced, so the tween and ApplyTweener use the same target.
    if (glm::dot(difference, difference) < 1e-10f) m_TargetScale = Vec3(0.0001f);
}

Tween ZyScaleTween::CreateTween() {
    return Tweens::Scale(Self(), m_TargetScale, m_Duration);
}

Tween ZyScaleTween::CreateReverseTween() {
    return Tweens::Scale(Self(), m_DefaultScale, m_Duration);
}

void ZyScaleTween::ApplyTweener() {
    Self()->SetLocalScale(m_TargetScale);
}

void ZyScaleTween::UnapplyTweener() {
    Self()->SetLocalScale(m_DefaultScale);
}

Tween ZyWaitTween::CreateTween() {
    // Among parallel or staggered children, the pause lengthens the whole only if it ends last.
    return Tweens::MakeSequence().AppendInterval(m_Duration);
}

// ---- Sequencer

void ZySequencer::Describe(Description& description) {
    ZyTween::Describe(description);
    ENGINE_FIELDS(description, m_CompositionType, m_StaggerAmount, m_Tweeners, m_Delay, m_DefaultRotation);
}

void ZySequencer::ReverseList() {
    m_Tweeners = std::vector<Ref<ZyTween>>(m_Tweeners.rbegin(), m_Tweeners.rend());
}

// Captures the children's defaults together, before any of them has moved something that another
// one reads.
void ZySequencer::InitParameters() {
    for (const Ref<ZyTween>& tweener : m_Tweeners) {
        if (tweener) tweener->Init();
    }
}

Tween ZySequencer::Combine(bool reverse) {
    // Reversing a copy leaves the designer's order in place for the next forward run.
    std::vector<Ref<ZyTween>> children = m_Tweeners;
    if (reverse) std::ranges::reverse(children);
    // A negative delay counts as none.
    const float start = m_Delay > 0 ? m_Delay : 0;
    Sequence sequence = Tweens::MakeSequence();
    // Serial children are appended after this interval; the other two modes are inserted at
    // explicit times and so add start themselves.
    if (start > 0) sequence.AppendInterval(start);
    for (size_t i = 0; i < children.size(); ++i) {
        // A missing child keeps its index, and so its slot in a stagger.
        if (!children[i]) continue;
        const Tween child = children[i]->GetTween(reverse);
        switch (m_CompositionType) {
            case CompositionType::Parallel: sequence.Insert(start, child); break;
            case CompositionType::Serial: sequence.Append(child); break;
            case CompositionType::Stagger:
                // With a delay of 0.5 and a stagger of 0.1, three children start at 0.5, 0.6 and
                // 0.7; in reverse the last child is the one at 0.5.
                sequence.Insert(start + static_cast<float>(i) * m_StaggerAmount, child);
                break;
        }
    }
    sequence.OnComplete({this, [this, reverse] {
                             // The callback is looked up on completion, so it may be set after the
                             // tween was built.
                             const Action& done = reverse ? OnCompleteReverse : OnComplete;
                             if (done) done();
                         }});
    return sequence;
}

void ZySequencer::ApplyTweener() {
    for (const Ref<ZyTween>& tweener : m_Tweeners) {
        if (!tweener) continue;
        // Covers a child added to the list after the sequencer's own Init; for the rest it does
        // nothing.
        tweener->Init();
        tweener->ApplyTweener();
    }
}

void ZySequencer::UnapplyTweener() {
    for (const Ref<ZyTween>& tweener : m_Tweeners) {
        // A child that has captured no defaults has nothing to go back to.
        if (!tweener || !tweener->IsInitted()) continue;
        tweener->Kill();
        tweener->UnapplyTweener();
    }
}

}  // namespace strivix

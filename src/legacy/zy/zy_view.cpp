/*
 * Shows and hides screens, either in one step or through tweens, and builds the sequence that
 * changes one screen for another. Display and Hide run the begin and end steps back to back, while
 * GetDisplayTween and GetHideTween hand out a tween whose start and completion run those same
 * steps. Both routes share the view's state, which decides whether a transition is granted, and
 * the last tween, which a direct Display or Hide kills. The manager asks the old view for its hide
 * and the new one for its display, and joins the two on one timeline.
 */
#include "legacy/zy/zy_view.h"

#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/ui/canvas.h"

namespace strivix {

ENGINE_COMPONENT(ZyView);
ENGINE_COMPONENT(ZyViewManager);

void ZyView::Describe(Description& description) {
    ENGINE_FIELDS(description, m_HideOnInit, m_DisableGameobjectOnHide, m_CanvasToDisableOnHide, m_DisplayTweens,
                  m_HideTweens);
}

void ZyView::SetState(ViewState state) {
    m_State = state;
    StateChanged.Raise(state);
}

void ZyView::AttemptInitView() {
    if (!m_Inited) InitView();
}

void ZyView::InitView() {
    // Set before the Hide or Display below, because both call AttemptInitView and would otherwise
    // come back here without end.
    m_Inited = true;
    for (const Ref<ZyTween>& tween : m_DisplayTweens) {
        if (tween) tween->Init();
    }
    for (const Ref<ZyTween>& tween : m_HideTweens) {
        if (tween) tween->Init();
    }
    m_HideOnInit ? Hide() : Display();
}

void ZyView::KillLastTween() {
    m_LastTween.Kill();
}

void ZyView::Display() {
    AttemptInitView();
    // The old tween goes before the reset, or it could carry on animating over the values that
    // ResetTweens has just put back.
    KillLastTween();
    ResetTweens();
    BeginDisplay();
    EndDisplay();
}

void ZyView::Hide() {
    AttemptInitView();
    KillLastTween();
    ResetTweens();
    BeginHide();
    EndHide();
}

void ZyView::ResetTweens() {
    // Before InitView has run, the transitions have not been through Init, so none is unapplied.
    if (!m_Inited) return;
    for (const Ref<ZyTween>& tween : m_DisplayTweens) {
        if (tween) tween->Unapply();
    }
    for (const Ref<ZyTween>& tween : m_HideTweens) {
        if (tween) tween->Unapply();
    }
}

Tween ZyView::GetDisplayTween(int displayIndex) {
    const bool fits = (m_State == ViewState::Hidden || m_State == ViewState::Hiding) && displayIndex >= 0 &&
                      displayIndex < static_cast<int>(m_DisplayTweens.size());
    if (!fits) return m_LastTween = Tweens::MakeSequence();
    ResetTweens();
    // Written directly, so StateChanged stays silent until the tween starts and BeginDisplay
    // raises it. The early change also means that a second request made before the start gets an
    // empty sequence.
    m_State = ViewState::Displaying;
    const Tween tween = CreateDisplayTween(displayIndex);
    AddDisplayListeners(tween);
    return m_LastTween = tween;
}

Tween ZyView::CreateDisplayTween(int displayIndex) {
    const Ref<ZyTween>& transition = m_DisplayTweens[displayIndex];
    transition->Init();
    transition->ApplyTweener();
    return transition->GetTween(true);
}

Tween ZyView::GetHideTween(int hideIndex) {
    // A view that is still on its way in may be asked to hide, since Displaying passes this test
    // as well as Displayed. With two hide transitions, indexes 0 and 1 pass, while -1 and 2 give
    // an empty sequence.
    const bool fits = IsDisplaying() && hideIndex >= 0 && hideIndex < static_cast<int>(m_HideTweens.size());
    if (!fits) return m_LastTween = Tweens::MakeSequence();
    ResetTweens();
    m_State = ViewState::Hiding;
    const Tween tween = CreateHideTween(hideIndex);
    AddHideListeners(tween);
    return m_LastTween = tween;
}

Tween ZyView::CreateHideTween(int hideIndex) {
    return m_HideTweens[hideIndex]->GetTween(false);
}

void ZyView::AddDisplayListeners(const Tween& tween) {
    // Both handlers are virtual, so a subclass's override is what runs. Until the tween starts,
    // the state already says Displaying, but BeginDisplay has not yet activated the object or the
    // canvas.
    tween.OnStart({this, &ZyView::HandleDisplayTweenBegan}).OnComplete({this, &ZyView::HandleDisplayTweenEnded});
}

void ZyView::AddHideListeners(const Tween& tween) {
    tween.OnStart({this, &ZyView::HandleHideTweenBegan}).OnComplete({this, &ZyView::HandleHideTweenEnded});
}

void ZyView::DisableInteraction() {
    m_InteractionEnabled = false;
    DisableInteractionInternal();
}

void ZyView::EnableInteraction() {
    m_InteractionEnabled = true;
    EnableInteractionInternal();
}

void ZyView::BeginDisplay() {
    // Interaction stays off until EndDisplay. The object and the canvas come on before the state
    // is raised, so that listeners find the view already active.
    DisableInteraction();
    if (m_DisableGameobjectOnHide) Self()->SetActive(true);
    if (m_CanvasToDisableOnHide) m_CanvasToDisableOnHide->SetEnabled(true);
    SetState(ViewState::Displaying);
}

void ZyView::EndDisplay() {
    SetState(ViewState::Displayed);
    EnableInteraction();
}

void ZyView::BeginHide() {
    DisableInteraction();
    SetState(ViewState::Hiding);
}

void ZyView::EndHide() {
    // Listeners hear Hidden before the object and the canvas are switched off. Interaction is not
    // turned back on here; that waits for the next EndDisplay.
    SetState(ViewState::Hidden);
    if (m_DisableGameobjectOnHide) Self()->SetActive(false);
    if (m_CanvasToDisableOnHide) m_CanvasToDisableOnHide->SetEnabled(false);
}

// ---- Manager

void ZyViewManager::Describe(Description& description) {
    ENGINE_FIELDS(description, m_CurrentView);
}

Sequence ZyViewManager::GetSwitchSequence(Ref<ZyView> newView, bool ignoreTimeScale) {
    return GetSwitchSequence(newView, CompositionType::Serial, 0, 0, 0, ignoreTimeScale, false);
}

Sequence ZyViewManager::GetSwitchSequence(Ref<ZyView> newView, CompositionType composition, bool ignoreTimeScale) {
    // The offset of 0.1 counts only for Stagger; the other compositions do not read it.
    return GetSwitchSequence(newView, composition, 0, 0, 0.1f, ignoreTimeScale, false);
}

Sequence ZyViewManager::GetSwitchSequence(Ref<ZyView> newView, CompositionType composition, bool ignoreTimeScale,
                                          bool ignorePreviousAnimation) {
    return GetSwitchSequence(newView, composition, 0, 0, 0.1f, ignoreTimeScale, ignorePreviousAnimation);
}

Sequence ZyViewManager::GetSwitchSequence(Ref<ZyView> newView, CompositionType composition, float offset,
                                          bool ignoreTimeScale) {
    return GetSwitchSequence(newView, composition, 0, 0, offset, ignoreTimeScale, false);
}

Sequence ZyViewManager::GetSwitchSequence(Ref<ZyView> newView, int displayTweenID, int hideTweenID,
                                          bool ignoreTimeScale) {
    return GetSwitchSequence(newView, CompositionType::Serial, displayTweenID, hideTweenID, 0, ignoreTimeScale, false);
}

Sequence ZyViewManager::GetSwitchSequence(Ref<ZyView> newView, CompositionType composition, int displayTweenID,
                                          int hideTweenID, float offset, bool ignoreTimeScale,
                                          bool ignorePreviousAnimation) {
    // The sequence of an earlier switch is killed first, so that two switches do not animate the
    // views at once.
    KillSequence();
    m_CurrentTween = Tweens::MakeSequence();
    const Ref<ZyView> previous = m_CurrentView;
    if (previous && !ignorePreviousAnimation) {
        LogInfo("Hiding: {}", previous->Self()->Name());
        m_CurrentTween.Append(previous->GetHideTween(hideTweenID));
    } else {
        // Without a hide to overlap, a staggered display has nothing to wait for and starts at 0.
        offset = 0;
    }
    if (newView) {
        LogInfo("Displaying: {}", newView->Self()->Name());
        const Tween display = newView->GetDisplayTween(displayTweenID);
        // With a hide of 0.5 seconds and an offset of 0.1, the display starts at 0.5 for Serial,
        // at 0 for Parallel and at 0.1 for Stagger.
        switch (composition) {
            case CompositionType::Serial: m_CurrentTween.Append(display); break;
            case CompositionType::Parallel: m_CurrentTween.Insert(0, display); break;
            case CompositionType::Stagger: m_CurrentTween.Insert(offset, display); break;
        }
    }
    m_PreviousView = previous;
    // The views change over now, before the sequence has played. A null `newView` only hides the
    // old view and leaves no current one.
    m_CurrentView = newView;
    if (ignorePreviousAnimation && previous) {
        // The old view was given no hide tween, so it stays up under the new display and is hidden
        // in one step at the end. The lambda holds its own `previous`, as m_CurrentView already
        // names the new view.
        m_CurrentTween.AppendCallback({previous, [previous] { previous->Hide(); }});
    }
    m_CurrentTween.SetUnscaled(ignoreTimeScale);
    return m_CurrentTween;
}

void ZyViewManager::KillSequence() {
    m_CurrentTween.Kill();
    m_CurrentTween = {};
}

}  // namespace strivix

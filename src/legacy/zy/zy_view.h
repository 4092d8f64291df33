#pragma once

#include <vector>

#include "app/common.h"
#include "app/utilities/mono_singleton.h"
#include "engine/tween/tween.h"
#include "legacy/zy/zy_tween.h"

namespace strivix {

/// A screen of the in-house framework. It shows and hides itself at once, or through its transitions: a display runs
/// a transition backwards from its hidden look, a hide runs one forwards.
class ZyView : public Component {
public:
    ENGINE_NESTED_ENUM(ViewState, Displayed, Hidden, Displaying, Hiding)

    void Describe(Description& description) override;

    ViewState State() const { return m_State; }
    void SetState(ViewState state);
    bool IsDisplaying() const { return m_State == ViewState::Displayed || m_State == ViewState::Displaying; }
    bool IsDisplayed() const { return m_State == ViewState::Displayed; }
    bool IsInited() const { return m_Inited; }
    bool IsInteractionEnabled() const { return m_InteractionEnabled; }
    Tween LastTween() const { return m_LastTween; }

    void AttemptInitView();
    virtual void InitView();
    /// At once, without animation.
    virtual void Display();
    virtual void Hide();
    /// An empty sequence when the view is already showing, or there is no such transition.
    virtual Tween GetDisplayTween(int displayIndex);
    virtual Tween GetHideTween(int hideIndex);
    void KillLastTween();
    void DisableInteraction();
    void EnableInteraction();
    /// Every transition back to its defaults.
    void ResetTweens();

    Event<ViewState> StateChanged;

    bool m_HideOnInit = true;
    bool m_DisableGameobjectOnHide = false;
    Ref<Canvas> m_CanvasToDisableOnHide;
    std::vector<Ref<ZyTween>> m_DisplayTweens;
    std::vector<Ref<ZyTween>> m_HideTweens;

protected:
    void OnCreate() override { AttemptInitView(); }

    virtual Tween CreateDisplayTween(int displayIndex);
    virtual Tween CreateHideTween(int hideIndex);
    virtual void HandleDisplayTweenBegan() { BeginDisplay(); }
    virtual void HandleDisplayTweenEnded() { EndDisplay(); }
    virtual void HandleDisplayTweenKilled() {}
    virtual void BeginDisplay();
    virtual void EndDisplay();
    virtual void HandleHideTweenBegan() { BeginHide(); }
    virtual void HandleHideTweenEnded() { EndHide(); }
    virtual void HandleHideTweenKilled() {}
    virtual void BeginHide();
    virtual void EndHide();
    virtual void ResetView() {}
    virtual void EnableInteractionInternal() {}
    virtual void DisableInteractionInternal() {}

private:
    void AddDisplayListeners(const Tween& tween);
    void AddHideListeners(const Tween& tween);

    bool m_Inited = false;
    bool m_InteractionEnabled = true;
    ViewState m_State = ViewState::Hidden;
    Tween m_LastTween;
};

/// Switches from the scene's current view to another with one sequence of the old view's hide and the new view's
/// display. It neither starts nor pauses the sequence.
class ZyViewManager final : public MonoSingleton<ZyViewManager> {
public:
    void Describe(Description& description) override;

    Ref<ZyView> CurrentView() const { return m_CurrentView; }
    void SetCurrentView(Ref<ZyView> view) { m_CurrentView = view; }
    Ref<ZyView> PreviousView() const { return m_PreviousView; }
    void SetPreviousView(Ref<ZyView> view) { m_PreviousView = view; }

    Sequence GetSwitchSequence(Ref<ZyView> newView, bool ignoreTimeScale);
    Sequence GetSwitchSequence(Ref<ZyView> newView, CompositionType composition, bool ignoreTimeScale);
    Sequence GetSwitchSequence(Ref<ZyView> newView, CompositionType composition, bool ignoreTimeScale,
                               bool ignorePreviousAnimation);
    Sequence GetSwitchSequence(Ref<ZyView> newView, CompositionType composition, float offset, bool ignoreTimeScale);
    Sequence GetSwitchSequence(Ref<ZyView> newView, int displayTweenID, int hideTweenID, bool ignoreTimeScale);
    Sequence GetSwitchSequence(Ref<ZyView> newView, CompositionType composition, int displayTweenID, int hideTweenID,
                               float offset, bool ignoreTimeScale, bool ignorePreviousAnimation);
    void KillSequence();
    static void CleanStatics() { SetInstance(nullptr); }

private:
    void OnCreate() override { SetInstance(this); }

    Ref<ZyView> m_CurrentView;
    Ref<ZyView> m_PreviousView;
    Sequence m_CurrentTween;
};

}  // namespace strivix

#pragma once

#include "app/common.h"
#include "app/i_scene_controller.h"
#include "app/ui_constants.h"
#include "engine/tween/tween.h"

namespace strivix {

class IControllerManager;
struct GamePlayNarative;

class IViewBase {
public:
    virtual ~IViewBase() = default;

    virtual void ActivateView() = 0;
    virtual void OnActivated() = 0;
    virtual void DeactivateView(bool direct) = 0;
    virtual void OnDeactivated() = 0;
};

/// The base of every screen. A screen's own InitializeView calls initializeView and then ActivateView. There is no
/// stack of screens: whoever closes one opens the next.
///
/// The text that a label has when it is first seen is its key, to whose translation it returns at every
/// initialisation and change of language. So leave empty, in the template, the labels that code fills.
class UIBasePanel : public Component, public IViewBase {
public:
    using AnimationType = strivix::AnimationType;

    static constexpr int kNoNarrative = -1;

    void ActivateView() override;
    /// `direct` hides it at once, and neither runs OnDeactivated nor raises the event.
    void DeactivateView(bool direct = false) override;
    // The ends of the two transitions. An override calls these first.
    void OnActivated() override;
    void OnDeactivated() override;
    /// From the start of a hide transition until the next ActivateView. Buttons should then do nothing.
    bool IsClosing() const { return hiding; }
    /// Whether a show or a hide is under way.
    bool IsInTransition() const { return stage.IsAlive(); }
    void InvokeDeactivateViewEvents() { onPanelDeactivated.Raise(); }

    /// Whether the player has yet to see the screen's first-time narrative. An `mIndex` becomes that narrative's id.
    virtual bool shouldDisplayNarrative(IControllerManager* controllerManager, int mIndex = kNoNarrative);
    /// Afterwards the screen's own narrative counts as seen, whichever was shown.
    virtual void ShowNarrative(IControllerManager* controllerManager, int index, Action onCompleteCallback = {});
    /// An empty record means the screen's own.
    virtual void ShowNarrative(IControllerManager* controllerManager,
                               Shared<GamePlayNarative> gameplayNarrativeData = {}, Action onCompleteCallback = {});

    /// Translates every label at or below the screen's object.
    void GetLocalizedText();
    /// Logs each known label with its key.
    static void PrintDic();

    void Describe(Description& description) override;

    using UIPanelEvent = Event<>;
    UIPanelEvent onPanelActivated;
    UIPanelEvent onPanelDeactivated;

protected:
    /// Binds and translates the screen, without showing it. The hub may be null. `transitionTime` is the seconds of
    /// each stage; a fade of 0 does not activate the group's object.
    void initializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                        AnimationType animationType = AnimationType::FADE, Ease preferredActivationEase = Ease::OutSine,
                        Ease preferredDeactivationEase = Ease::InSine,
                        float transitionTime = Constants::BOOT_UI_TRANSITION_TIME,
                        Ref<Widget> childPanelToJumpBack = {}, bool shouldIgnoreTimeScale = false);
    /// The same for a panel whose box jumps out of its backdrop.
    void initializeJumpBackView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager, Ref<Widget> box,
                                bool shouldIgnoreTimeScale = false);

    /// Reports a return to the main menu, for panels that close onto it without initialising it again.
    void LogDashboard();

    IControllerManager* controllerManager = nullptr;
    Ref<CanvasGroup> parentPanel;
    Ref<Widget> childPanel;
    bool shouldIgnoreTimeScale = false;
    int narrativeIndex = kNoNarrative;
    AnimationType animationType = AnimationType::FADE;
    Ease preferredActivationEase = Ease::OutSine;
    Ease preferredDeactivationEase = Ease::InSine;
    float transitionTime = 0;

private:
    void FadeShow();
    void FadeHide();
    void JumpBackShow();
    void JumpBackHide();
    void FadeIn(Action then);
    void FadeOut();
    void RunStage(Tween tween, Ease ease, Action then);
    void EndShow();
    void EndHide();
    void SetChildPanel(Ref<Widget> panel);
    bool HasChildPanel() const;

    void Narrate(IControllerManager* hub, const GamePlayNarative& narrative, Action onCompleteCallback);
    void FollowLanguage();
    void StopFollowingLanguage();
    void OnLanguageChanged(Action callback);
    /// Forgets the labels that the last scene took with it.
    void OnsceneChange(const std::string& sceneLoadArguments, const SceneObjects& args);
    void LogScreenChange(std::string screenName);

    bool _isInitialized = false;
    Vec3 restingScale{1};             ///< Of the child panel.
    Tween stage;                      ///< Of the transition under way.
    bool hiding = false;              ///< Which way that transition goes.
    bool touchedBeforeHiding = true;  ///< Whether the screen took touches; while it hides it takes none.
};

}  // namespace strivix

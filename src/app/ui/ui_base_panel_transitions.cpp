#include "app/ui/screen_hold.h"
#include "app/ui/ui_base_panel.h"
#include "app/ui/ui_helper.h"
#include "app/utilities/x_debug.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"

namespace strivix {
namespace {

/// A fade no longer than this, in seconds, ends inside the call.
constexpr float kInstant = 0.001f;

}  // namespace

void UIBasePanel::ActivateView() {
    XDebug::Log("Activating view: <color=white>" + Self()->Name() + "</color>", Mask::Game);
    stage.Kill();  // A hide that went on would take the screen away again.
    if (std::exchange(hiding, false)) parentPanel->SetBlocksTouches(touchedBeforeHiding);
    if (animationType == AnimationType::FADE) FadeShow();
    if (animationType == AnimationType::JUMP_BACK) JumpBackShow();
}

void UIBasePanel::DeactivateView(bool direct) {
    if (!_isInitialized) return;
    if (direct) return parentPanel->Self()->SetActive(false);

    // A show under way ends first, since controllers may be waiting for it.
    while (!hiding && stage.IsAlive()) std::exchange(stage, {}).Complete();
    if (stage.IsAlive()) return;

    hiding = true;
    // A touch on a screen on its way out would act on what is about to go, such as the items of a list.
    touchedBeforeHiding = parentPanel->BlocksTouches();
    parentPanel->SetBlocksTouches(false);
    parentPanel->Self()->SetActive(true);
    if (animationType == AnimationType::FADE) FadeHide();
    if (animationType == AnimationType::JUMP_BACK) JumpBackHide();
    UIHelper::PlaySound(AudioSoundKey::Screen_Transition);
}

void UIBasePanel::FadeShow() {
    if (transitionTime > kInstant) return FadeIn({this, &UIBasePanel::EndShow});
    parentPanel->SetAlpha(1);
    EndShow();
}

void UIBasePanel::FadeHide() {
    if (transitionTime > kInstant) return FadeOut();
    parentPanel->SetAlpha(0);
    EndHide();
}

/// A jump-back comes in two stages, each over the panel's transition time: the group fades in with the panel's own
/// ease, and then the body springs up from nothing. Its close is the reverse, so either way takes twice the time.
void UIBasePanel::JumpBackShow() {
    if (!HasChildPanel()) return;
    childPanel->Self()->SetLocalScale(Vec3(0));
    FadeIn({this, [this] {
                RunStage(Tweens::Scale(childPanel->Self(), restingScale, transitionTime), Ease::OutBack,
                         {this, &UIBasePanel::EndShow});
            }});
}

void UIBasePanel::JumpBackHide() {
    if (!HasChildPanel()) return parentPanel->SetBlocksTouches(touchedBeforeHiding);  // It stays, and must stay usable.
    parentPanel->SetAlpha(1);
    RunStage(Tweens::Scale(childPanel->Self(), 0.0f, transitionTime), Ease::InBack, {this, &UIBasePanel::FadeOut});
}

void UIBasePanel::FadeIn(Action then) {
    parentPanel->SetAlpha(0);
    parentPanel->Self()->SetActive(true);
    RunStage(Tweens::Fade(parentPanel, 1, transitionTime), preferredActivationEase, std::move(then));
}

void UIBasePanel::FadeOut() {
    parentPanel->SetAlpha(1);
    RunStage(Tweens::Fade(parentPanel, 0, transitionTime), preferredDeactivationEase, {this, &UIBasePanel::EndHide});
}

void UIBasePanel::RunStage(Tween tween, Ease ease, Action then) {
    stage = tween.SetEase(ease).SetUnscaled(shouldIgnoreTimeScale).OnComplete(std::move(then));
    ScreenHold::NoteTransition(*this);
}

void UIBasePanel::EndShow() {
    stage = {};
    OnActivated();
    onPanelActivated.Raise();
}

void UIBasePanel::EndHide() {
    stage = {};
    if (childPanel) childPanel->Self()->SetLocalScale(restingScale);
    if (hiding) parentPanel->SetBlocksTouches(touchedBeforeHiding);
    OnDeactivated();
    if (hiding) parentPanel->Self()->SetActive(false);  // Unless the handler has led straight back here.
    onPanelDeactivated.Raise();
}

void UIBasePanel::SetChildPanel(Ref<Widget> panel) {
    if (panel && panel != childPanel) restingScale = panel->Self()->LocalScale();
    childPanel = panel;
}

bool UIBasePanel::HasChildPanel() const {
    if (!childPanel) {
        LogError("Child panel is not assigned for Jump back transition. Initialized improperly.. Ignoring activation");
    }
    return bool(childPanel);
}

}  // namespace strivix

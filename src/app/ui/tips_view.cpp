/*
 * Moves one shared banner in and out by tweening the y of its panel: UpY is the hidden place, and
 * a y below 0 counts as visible. The static calls go to the first instance created and do nothing
 * while there is none. Both showing and closing kill the panel's running tween first, so two
 * slides do not pull against each other.
 */
#include "app/ui/tips_view.h"

#include "app/ui/ui_helper.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"

namespace strivix {
namespace {

/// The shown banner rests at this multiple of `DownY`.
constexpr float kShownDepth = 1.5f;

}  // namespace

ENGINE_COMPONENT(TipsView);

void TipsView::Describe(Description& description) {
    ENGINE_FIELDS(description, tipsPanel, tipsImage, tipsText, closeButton, UpY, DownY, tipsDisplayEase, tipsHideEase,
                  tipsPanelMotionTime, tipsStayTime);
}

void TipsView::OnCreate() {
    if (!_instance) _instance = this;
}

void TipsView::OnStart() {
    tipsPanel->SetAnchoredPosition({tipsPanel->AnchoredPosition().x, UpY});
    closeButton->SetOnClick({this, &TipsView::closeTips});
}

void TipsView::ShowTip(const std::string& _tip, const Picture& image, std::optional<float> staySeconds) {
    if (_instance) _instance->showTip(_tip, image, staySeconds.value_or(_instance->tipsStayTime));
}

void TipsView::CloseTipShowing(const std::string& shown) {
    if (IsTipsVisible() && _instance->tipsText->Text() == shown) _instance->closeTips();
}

bool TipsView::IsTipsVisible() {
    // With the defaults, the panel counts as visible once it has passed 0 on its way from 114
    // down, and until it is back at 0.
    return _instance && _instance->tipsPanel->AnchoredPosition().y < 0;
}

void TipsView::CloseTips() {
    if (_instance) _instance->closeTips();
}

// A new tip takes the place of one still showing, and the time of its own stay.
void TipsView::showTip(const std::string& _tip, const Picture& image, float staySeconds) {
    Tweens::KillOn(tipsPanel);
    UIHelper::ShowOrHide(tipsImage, image);
    tipsText->SetText(_tip);
    tipsPanel->RebuildLayout();
    // By default the banner rests at -114 * 1.5 = -171. The hide is created when the slide down
    // completes, so the stay is counted from the banner's arrival.
    SlideTo(DownY * kShownDepth, tipsDisplayEase).OnComplete({this, [this, staySeconds] {
                                                                  SlideTo(UpY, tipsHideEase).SetDelay(staySeconds);
                                                              }});
}

void TipsView::closeTips() {
    XDebug::LogError("[Tips]: Force Closing Tips", Mask::Game);
    Tweens::KillOn(tipsPanel);
    SlideTo(UpY, tipsHideEase);
}

// Naming the panel as the tween's target is what lets KillOn(tipsPanel) find it, even a hide that
// is still waiting out its delay.
Tween TipsView::SlideTo(float y, Ease ease) {
    return Tweens::MoveAnchoredAxis(tipsPanel, 1, y, tipsPanelMotionTime)
        .SetTarget(tipsPanel)
        .SetEase(ease)
        .SetUnscaled();
}

}  // namespace strivix

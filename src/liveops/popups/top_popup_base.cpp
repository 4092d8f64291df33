#include "liveops/popups/top_popup_base.h"

#include "app/i_controller_manager.h"
#include "engine/scene/description.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"

namespace strivix {
namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr int kVertical = 1;

}  // namespace

void TopPopupBase::Describe(Description& description) {
    ENGINE_FIELDS(description, _banner, _shownY, _hiddenY, _showDuration);
}

void TopPopupBase::SetData(IControllerManager* controllerManager, Action, Action) {
    _controllerManager = controllerManager;
    _addressableController = controllerManager->getAddressableController();
}

void TopPopupBase::Show(Action callBack) {
    _banner->Self()->GetOrAdd<CanvasGroup>()->SetBlocksTouches(true);
    _staying.Stop();
    _staying = StartRoutine(Stay(std::move(callBack)));
}

Routine TopPopupBase::Stay(Action callBack) {
    SlideTo(_shownY).SetEase(Ease::OutBack);
    co_await Seconds(kSlideSeconds);
    co_await Seconds(_showDuration);
    if (!_tweenAnimation.IsPlaying()) Hide(callBack);
}

/// A banner on its way out lets touches through to the screen that sent it away.
void TopPopupBase::Hide(Action callBack) {
    _banner->Self()->GetOrAdd<CanvasGroup>()->SetBlocksTouches(false);
    _staying.Stop();  // Once hidden, it never leaves again by itself.
    _leaving.Stop();
    _leaving = StartRoutine(Leave(std::move(callBack)));
}

// Whatever became of the slide, the banner is up and gone when its time is over, and says so once.
Routine TopPopupBase::Leave(Action callBack) {
    SlideTo(_hiddenY).SetEase(Ease::InBack);
    co_await Seconds(kSlideSeconds);
    _tweenAnimation.Kill();
    _banner->SetAnchoredPosition({_banner->AnchoredPosition().x, _hiddenY});
    callBack();
}

Tween TopPopupBase::SlideTo(float y) {
    _tweenAnimation.Kill();
    _tweenAnimation = Tweens::MoveAnchoredAxis(_banner, kVertical, y, kSlideSeconds);
    return _tweenAnimation;
}

}  // namespace strivix

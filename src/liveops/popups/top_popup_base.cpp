#include "liveops/popups/top_popup_base.h"

#include "app/i_controller_manager.h"
#include "app/utilities/delays.h"
#include "engine/scene/description.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"

namespace strivix {
namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr int kVertical = 1;

}  // namespace

void TopPopupBase::Describe(Description& description) {
    ENGINE_FIELDS(description, _banner, _shownY, _hiddenY, showDuration);
}

void TopPopupBase::SetData(IControllerManager* controllerManager, Action, Action) {
    _controllerManager = controllerManager;
    _addressableController = controllerManager->getAddressableController();
}

void TopPopupBase::Show(Action callBack) {
    const auto leave = [this, callBack] {
        if (!_tweenAnimation.IsPlaying()) Hide(callBack);
    };
    const auto stay = [this, leave] { GeneralUtilities::setDelay(showDuration, {this, leave}); };
    SlideTo(_shownY).SetEase(Ease::OutBack).OnComplete({this, stay});
}

void TopPopupBase::Hide(Action callBack) {
    SlideTo(_hiddenY).SetEase(Ease::InBack).OnComplete(std::move(callBack));
}

Tween TopPopupBase::SlideTo(float y) {
    _tweenAnimation.Kill();
    _tweenAnimation = Tweens::MoveAnchoredAxis(_banner, kVertical, y, kSlideSeconds);
    return _tweenAnimation;
}

}  // namespace strivix

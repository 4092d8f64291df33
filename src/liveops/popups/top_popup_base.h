#pragma once

#include "app/common.h"
#include "engine/tween/tween.h"

namespace strivix {

class AddressableController;
class IControllerManager;

/// A banner that slides in at the top of the screen, stays a while and slides out.
class TopPopupBase : public Component {
public:
    /// An override calls this, fills the banner and shows it. `callBack` runs once it has gone.
    virtual void SetData(IControllerManager* controllerManager, Action onButtonPopupClicked, Action callBack);
    virtual void Show(Action callBack);
    /// On a banner that is already leaving, this replaces the callback.
    virtual void Hide(Action callBack);

    void Describe(Description& description) override;

protected:
    IControllerManager* _controllerManager = nullptr;
    Ref<AddressableController> _addressableController;

private:
    Tween SlideTo(float y);
    Routine Stay(Action callBack);
    Routine Leave(Action callBack);

    Ref<Widget> _banner;      ///< Starts above the screen.
    float _shownY = 0;        ///< Its anchored height while it is shown.
    float _hiddenY = 0;       ///< And before and after.
    float _showDuration = 4;  ///< Seconds between the two slides.
    Tween _tweenAnimation;
    // The end of a match kills every tween, so the banner's timing is kept by routines, which tweens cannot stop.
    Routine _staying;
    Routine _leaving;
};

}  // namespace strivix

#pragma once

#include "app/common.h"

namespace strivix {

/// The cover of scene loads: the group on its object. Fades do not cancel one another.
class ScreenFade : public Component {
public:
    void fadeIn(Action callback);
    void fadeOut(float delay, Action callback);
    void fadeInOut(float midDelay, Action midCallback, Action endCallback);
    void ShowStatic(bool _enable);
    bool Covers() const;

    /// The group that covers the whole screen: the one on its object unless set.
    Ref<CanvasGroup> ParentContainer() const;

    void Describe(Description& description) override;

private:
    Ref<CanvasGroup> parentContainer;
};

}  // namespace strivix

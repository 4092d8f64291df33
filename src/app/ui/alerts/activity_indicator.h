#pragma once

#include "app/common.h"

namespace strivix {

/// The busy spinner, which zooms in from double size and out again, and blocks the screen meanwhile.
class ActivityIndicator : public Component {
public:
    void ShowActivityIndicator(const std::string& text, Vec2 position);
    void HideActivityIndicator();
    bool isIndicatorActive() const;

    void Describe(Description& description) override;

private:
    void Animate(float alpha, float scale, Action then);
    void resetActivityContainer();

    Ref<Widget> indicatorContainer;
    Ref<CanvasGroup> indicatorBG;
    Ref<Label> indicatorText;
};

}  // namespace strivix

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
    void killTweens();

    static constexpr char indicatorBgFaderTweenId[] = "indicatorBG";
    static constexpr char indicatorContainerTweenId[] = "indicatorScale";

    Ref<Widget> indicatorContainer;
    Ref<CanvasGroup> indicatorBG;
    Ref<Label> indicatorText;
    bool _isIndicatorActive = false;  ///< From a show until a hide has ended.
};

}  // namespace strivix

#pragma once

#include <optional>

#include "app/common.h"
#include "engine/tween/tween.h"

namespace strivix {

/// The banner that slides down from the top of a match with a short message (template "widgets/tips").
class TipsView : public Component {
public:
    /// The text comes translated. It stays for `staySeconds`, or for the banner's usual time.
    static void ShowTip(const std::string& _tip, const Picture& image = {}, std::optional<float> staySeconds = {});
    /// Slides the banner away if it still shows `shown`, and leaves any other tip alone.
    static void CloseTipShowing(const std::string& shown);
    static bool IsTipsVisible();
    static void CloseTips();

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void showTip(const std::string& _tip, const Picture& image, float staySeconds);
    void closeTips();
    Tween SlideTo(float y, Ease ease);

    static inline Ref<TipsView> _instance;

    Ref<Widget> tipsPanel;
    Ref<Image> tipsImage;
    Ref<Label> tipsText;
    Ref<Button> closeButton;
    float UpY = 114;
    float DownY = -114;
    Ease tipsDisplayEase = Ease::Unset;
    Ease tipsHideEase = Ease::Unset;
    float tipsPanelMotionTime = 0;  ///< Seconds.
    float tipsStayTime = 0;
};

}  // namespace strivix

#pragma once

#include "app/common.h"

namespace strivix {

class ActivityIndicator;
class AlertPanel;
class ScreenFade;

/// A button of an alert. Without an action it only closes the alert.
struct AlertOption {
    std::string captionKey;
    Action action;
};

/// The layer above everything: modal messages, the cover of scene loads, and the busy indicator. It comes with the
/// first scene, stays, and works while the game is paused. Without it every call does nothing.
///
/// Headers and messages come translated; captions are keys. An action runs once its alert has closed. Alerts do not
/// queue: a second one of the same kind replaces the first, whose actions never run.
class AlertView : public Component {
public:
    static void ShowPopupWithNoOption(const std::string& header, const std::string& message);
    static void ShowPopupWithOneOption(const std::string& header, const std::string& message, Action okButton = {});
    static void ShowPopupWithTwoOptions(const std::string& header, const std::string& message, Action okButton,
                                        Action cancelButton = {}, const std::string& okText = "ok",
                                        const std::string& cancelText = "cancel");
    static void ShowPopupWithAdOption(const std::string& header, const std::string& message, Action okButton,
                                      Action cancelButton = {}, const std::string& okText = "ok",
                                      const std::string& cancelText = "cancel");
    static void ShowDeletePopup(const std::string& header, const std::string& message, Action okButton,
                                Action cancelButton = {});
    static void ShowPopupWithThreeOptions(const std::string& header, const std::string& message,
                                          const std::vector<AlertOption>& buttonActions, const Picture& image = {});
    /// Closes all but the video offer and the delete confirmation, and runs no action.
    static void DismissPopups();
    /// Locks or unlocks the cancel button of the two-option alert. Each new question starts with it unlocked.
    static void UpdateCancelButtonStatus(bool status);

    /// Covers the screen.
    static void ShowFadeIn(Action callback = {});
    /// Uncovers it after `delay` seconds.
    static void ShowFadeOut(float delay = 0, Action callback = {});
    static void ShowFadeInOut(float midDelay, Action midCall = {}, Action endcall = {});
    /// Whether the screen is covered; nothing without the layer.
    static std::optional<bool> FadeInStatus();
    /// Whether the cover is on the screen at all, on its way in or out too; nothing reaches what lies below it then.
    static bool CoverIsUp();
    /// Shows or hides the cover at once.
    static void ShowStatic(bool _enable);

    static void ShowActivityIndicator(const std::string& indicatorText = {});
    static void ShowActivityIndicator(Vec2 indicatorContainerAnchoredPosition, const std::string& indicatorText = {});
    /// Ends any number of shows.
    static void HideActivityIndicator();

    /// Makes the layer, for a scene that is run without the first one.
    static void ActivateOverlay();

    void Describe(Description& description) override;

private:
    void OnCreate() override;

    static void Show(Ref<AlertPanel> AlertView::* panel, const std::string& header, const std::string& message,
                     const std::vector<AlertOption>& options, const Picture& image = {});

    static inline Ref<AlertView> _instance;

    Ref<AlertPanel> popupWithSingleOption;
    Ref<AlertPanel> popupWithDoubleOption;
    Ref<AlertPanel> popupWithNoOption;  ///< Only ever dismissed.
    Ref<AlertPanel> popupdeletedata;
    Ref<AlertPanel> popupWithAdOption;
    Ref<AlertPanel> popupWithThreeOptions;
    Ref<ScreenFade> _screenFade;
    Ref<ActivityIndicator> _activityIndicator;
};

}  // namespace strivix

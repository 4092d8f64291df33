/*
 * Shows the login card and starts the login whose button is pressed. InitializeView() wires the
 * buttons, subscribes to the native controller's success event and activates the view, after which
 * OnActivated() dims the backdrop and brings up the card. A successful login plays this backwards
 * and then closes the view, which ends the subscription. Failures are not handled here.
 */
#include "services/screens/login_view.h"

#include "app/constants.h"
#include "app/controller_manager.h"
#include "app/main_application.h"
#include "app/ui/alert_view.h"
#include "app/utilities/scene_helpers.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_tweens.h"
#include "menus/i_dashboard_controller.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/login/i_native_login_controller.h"

namespace strivix {
namespace {

/// Of the backdrop's dimming, and of the card's jump.
constexpr float kStageSeconds = 0.3f;
// A white tint leaves the image in its own colours.
constexpr Color kUndimmed{1, 1, 1, 1};

bool IsThere(Ref<Button> button, std::string_view name) {
    if (!button) XDebug::Log(Format("Error initializing login view.. {0} button not found", name), Mask::Game);
    return bool(button);
}

}  // namespace

ENGINE_COMPONENT(LoginView);

void LoginView::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, googleButton, appleButton, editorButton, loginPanel, bgImage);
}

void LoginView::InitializeView(Ref<CanvasGroup> panel, IControllerManager* controllerManager,
                               Ref<INativeLoginController> nativeLoginController) {
    XDebug::Log("Activating login view", Mask::Game);
    initializeView(panel, controllerManager);
    this->nativeLoginController = nativeLoginController;
    UpdateReferences();
}

void LoginView::UpdateReferences() {
    XDebug::Log("Updating refrences in login view", Mask::Game);
    // Stops at the first missing button, so just that one is logged. The view is then neither
    // subscribed nor activated.
    if (!IsThere(googleButton, "Google") || !IsThere(appleButton, "Apple") || !IsThere(editorButton, "Editor")) return;
    XDebug::Log("Cleared reference check", Mask::Game);

    googleButton->Self()->SetActive(MainApplication::GetInstance()->getControllerManager()->isGoogleLoginAvailable);
    appleButton->Self()->SetActive(false);
    editorButton->Self()->SetActive(true);
    googleButton->SetOnClick({this, &LoginView::onLoginWithGooglePressed});
    appleButton->SetOnClick({this, &LoginView::onLoginWithApplePressed});
    editorButton->SetOnClick({this, &LoginView::onLoginWithEditorPressed});

    // Shrunk to nothing before activation, so that OnActivated() can let it grow to full size.
    if (loginPanel) loginPanel->SetLocalScale(Vec3(0));
    // Subscribed before the view opens, so a login started from it cannot finish unheard.
    nativeLoginController->OnSuccessfulLogin.Add(this, &LoginView::NativeLoginController_OnSuccessfulLogin);
    ActivateView();
    GeneralUtilities::FixAdaptiveLayout(editorButton->Self()->GetInParent<ColumnLayout>());
}

void LoginView::OnActivated() {
    UIBasePanel::OnActivated();
    XDebug::Log("Login panel activated..", Mask::Game);
    // Appended steps run one after the other: 0.3 seconds of dimming, then 0.3 for the card, 0.6
    // in all. Without a card the dimming stands alone.
    const Sequence opening =
        Tweens::MakeSequence().Append(Tweens::Tint(bgImage, Constants::MENU_UI_BG_DARK_COLOR, kStageSeconds));
    if (loginPanel) opening.Append(Tweens::Scale(loginPanel, 1, kStageSeconds).SetEase(Ease::OutBack));
    controllerManager->getDashboardController()->SetSettingsData();
}

void LoginView::OnDeactivated() {
    UIBasePanel::OnDeactivated();
    nativeLoginController->OnSuccessfulLogin.RemoveAll(this);
}

void LoginView::onLoginWithGooglePressed() {
    XDebug::Log("Login with Google pressed", Mask::Game);
    // Shown before the login starts, because an offline login reports its failure before the call
    // returns and the indicator would otherwise come up after that report.
    AlertView::ShowActivityIndicator();
    nativeLoginController->LoginWithGoogle();
    controllerManager->getAnalyticsDataController()->LogLoginClick(Constants::LOGIN_TYPE_GOOGLE);
}

void LoginView::onLoginWithApplePressed() {
    XDebug::Log("Login with Apple pressed", Mask::Game);
    AlertView::ShowActivityIndicator();
    nativeLoginController->LoginWithApple();
    controllerManager->getAnalyticsDataController()->LogLoginClick(Constants::LOGIN_TYPE_APPLE);
}

void LoginView::onLoginWithEditorPressed() {
    XDebug::Log("Login with Editor pressed", Mask::Game);
    AlertView::ShowActivityIndicator();
    nativeLoginController->LoginWithEditor();
    controllerManager->getAnalyticsDataController()->LogLoginClick(Constants::LOGIN_TYPE_EDITOR);
}

void LoginView::NativeLoginController_OnSuccessfulLogin() {
    XDebug::Log("Deactivating Login View", Mask::Game);
    parentPanel->SetBlocksTouches(false);  // A tap on the shrinking card would log in a second time.
    // Without a card there is nothing to shrink, so the view closes at once and the backdrop is
    // not brightened first.
    if (!loginPanel) return DeactivateView(false);
    Tweens::MakeSequence()
        .Append(Tweens::Scale(loginPanel, 0, kStageSeconds).SetEase(Ease::InBack))
        .Append(Tweens::Tint(bgImage, kUndimmed, kStageSeconds))
        .OnComplete({this, [this] { DeactivateView(false); }});
}

}  // namespace strivix

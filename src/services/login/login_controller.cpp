/*
 * Brings the player from scene start to a logged-in account and then starts the loading chain.
 * Initialize prepares the backend and native login controllers, waits for the end of the frame,
 * subscribes to the login events and then either logs in at once or opens the login screen. With a
 * direct login the success event starts loading; with the screen, its closing does. Failures lead
 * to a delayed retry offer, and a logout drops the subscriptions before it passes to the
 * controller manager.
 */
#include "services/login/login_controller.h"

#include "app/constants.h"
#include "app/controller_manager.h"
#include "app/i_loading_controller.h"
#include "app/localisation/translate.h"
#include "app/main_application.h"
#include "app/ui/alert_view.h"
#include "app/ui/view_resource.h"
#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"
#include "services/login/native_login_controller.h"
#include "services/login/playfab_login_controller.h"
#include "services/screens/login_view.h"

namespace strivix {
namespace {

/// Below the logo of the loading screen.
constexpr Vec2 kIndicatorPosition{0, -200};
constexpr float kSecondsBeforeRetryOffer = 1;

// Lists the types StartLogin can be trusted to mean. Any other text, the empty one included, makes
// SetUpLogin open the login screen.
bool CanLogInWith(std::string_view loginType) {
    return loginType == Constants::LOGIN_TYPE_GOOGLE || loginType == Constants::LOGIN_TYPE_APPLE ||
           loginType == Constants::LOGIN_TYPE_EDITOR;
}

// Goes through the application singleton to get the concrete manager, so the application instance
// must exist before the first call.
ControllerManager& ConcreteHub() {
    return *MainApplication::GetInstance()->getControllerManager();
}

}  // namespace

ENGINE_COMPONENT(LoginController);

LoginController::LoginController() = default;
// Defined here, where PlayfabLoginController is a complete type. The header only declares it, and
// unique_ptr needs the full type to destroy it.
LoginController::~LoginController() = default;

void LoginController::Describe(Description& description) {
    ENGINE_FIELDS(description, loginWithWildCard, skipLogin, farwestUnlock, assignStarsAutomaticallyToPlayerOnCreate);
}

Ref<INativeLoginController> LoginController::getNativeLoginController() const {
    return nativeLoginController;
}

Ref<IPlayfabLoginController> LoginController::getPlayfabLoginController() const {
    return playfabLoginController.get();
}

void LoginController::Initialize(IControllerManager* controllerManager, const std::string& forceLoginType) {
    this->controllerManager = controllerManager;
    const Ref<IInternetConnectionProvider> connection = controllerManager->getInternetConnectionProvider();
    // Created once and kept, so references handed out by getPlayfabLoginController stay valid when
    // Initialize runs again. Only its own Initialize is repeated.
    if (!playfabLoginController) {
        playfabLoginController =
            std::make_unique<PlayfabLoginController>(connection, controllerManager->getPlayfabDataProvider());
    }
    playfabLoginController->Initialize(controllerManager);

    // The native controller is a component of the scene, found rather than owned. It must be
    // there, as it is used right below.
    if (!nativeLoginController) nativeLoginController = Scenes::Find<NativeLoginController>();
    XDebug::Log("Initializing native controller ", Mask::Game);
    nativeLoginController->Initialize(controllerManager, connection, getPlayfabLoginController());

    XDebug::Log("Initializing delay for scene complete loading... ", Mask::Game);
    StartRoutine(SetUpOnceSceneIsComplete(forceLoginType));
}

// The argument is taken by value so that the coroutine keeps its own copy. A reference could
// dangle after the wait, since the one-argument Initialize passes a temporary string.
Routine LoginController::SetUpOnceSceneIsComplete(std::string forceLoginType) {
    co_await EndOfFrame();
    XDebug::Log("[LoginController]: Setup in with arguments " + forceLoginType, Mask::Game);
    XDebug::Log("Staring setting up login... ", Mask::Game);
    ConcreteHub().initializeNotifications();
    SetUpLogin(forceLoginType);
}

void LoginController::SetUpLogin(const std::string& forceLoginType) {
    INativeLoginController& native = *nativeLoginController;
    // Old handlers go first because this can run more than once on the same native controller.
    // With two subscriptions, one login would count twice and could start the loading chain twice.
    native.OnSuccessfulLogin.RemoveAll(this);
    native.OnSuccessfulLogout.RemoveAll(this);
    native.OnFailedLogin.RemoveAll(this);
    native.OnSuccessfulLogin.Add(this, &LoginController::OnSuccessfulLogin);
    native.OnSuccessfulLogout.Add(this, &LoginController::OnSuccessfulLogout);
    native.OnFailedLogin.Add(this, &LoginController::OnFailedLogin);

    XDebug::Log("[LoginController]: loading loging in   " + forceLoginType, Mask::Game);
    const std::string loginType = AutomaticLoginType(forceLoginType);
    // Must be set before StartLogin, because OnSuccessfulLogin reads it to decide who starts the
    // loading chain.
    switchDirectDashboard = CanLogInWith(loginType);
    if (!switchDirectDashboard) return OpenLoginView();

    XDebug::Log("Activating dashboard view", Mask::Game);
    AlertView::ShowActivityIndicator(kIndicatorPosition);
    StartLogin(loginType);
}

// A stored type wins over a forced one, except that SHOW_LOGIN_SCREEN overrides both. With nothing
// stored and skipLogin off, the result is empty and the player is asked, even if a forced type was
// given. With nothing stored and skipLogin on, a forced Google type gives Google, while an empty
// or unknown one gives the device login.
std::string LoginController::AutomaticLoginType(const std::string& forceLoginType) const {
    if (forceLoginType == Constants::SHOW_LOGIN_SCREEN) return {};
    const std::string stored = controllerManager->getPlayfabDataProvider()->GetString(Constants::LOGIN_TYPE_KEY);
    if (!stored.empty() || !skipLogin) return stored;
    return CanLogInWith(forceLoginType) ? forceLoginType : Constants::LOGIN_TYPE_EDITOR;
}

void LoginController::OpenLoginView() {
    XDebug::Log("Activating Login view", Mask::Game);
    AlertView::HideActivityIndicator();
    const Ref<CanvasGroup> panel = controllerManager->getViewResource()->LOGIN_UI_PANEL;
    // The LoginView is expected on the same object as the panel's CanvasGroup.
    loginView = panel->Self()->Get<LoginView>();
    loginView->InitializeView(panel, controllerManager, nativeLoginController);
    // On this path loading waits for the panel to close, not for the login event.
    loginView->onPanelDeactivated.Add(this, &LoginController::StartLoading);
}

// Whatever is neither Google nor Apple falls through to the device login.
void LoginController::StartLogin(const std::string& loginType) {
    XDebug::Log("[LoginController]: Logging in with  " + loginType, Mask::Game);
    if (loginType == Constants::LOGIN_TYPE_GOOGLE) return nativeLoginController->LoginWithGoogle();
    if (loginType == Constants::LOGIN_TYPE_APPLE) return nativeLoginController->LoginWithApple();
    nativeLoginController->LoginWithEditor();
}

void LoginController::StartLoading() {
    controllerManager->getLoadingController()->Initialize(controllerManager);
}

void LoginController::OnSuccessfulLogin(bool /*isNewlyCreated*/, const std::string& /*loginType*/,
                                        Shared<StrivixPlayer> player) {
    // Raised before anything else, so that retry offers from earlier failures are already out of
    // date.
    ++loginsSucceeded;
    // The player is set before StartLoading, so the loading chain begins with a current player in
    // place.
    controllerManager->SetCurrentPlayer(std::move(player), /*saveRemote=*/false);
    AlertView::HideActivityIndicator();
    if (switchDirectDashboard) StartLoading();
}

void LoginController::OnFailedLogin(const std::string& error, const std::string& errorKey,
                                    const std::string& loginType) {
    AlertView::HideActivityIndicator();
    XDebug::LogError("Failed login!!", Mask::Game);
    // A failed attempt's retry belongs to it alone: once another login has got through (the player chose the device
    // while the offer was pending), retrying would swap a second account in under the loading chain.
    const int failedAfter = loginsSucceeded;
    // The texts are captured by value, since the event's references may be gone when the delay
    // ends. If the count was 0 at the failure and a login succeeds within that second, it is 1
    // here and no popup appears.
    GeneralUtilities::setDelay(kSecondsBeforeRetryOffer, {this, [=, this] {
                                                              if (loginsSucceeded == failedAfter)
                                                                  OfferRetry(error, errorKey, loginType);
                                                          }});
}

void LoginController::OfferRetry(const std::string& error, const std::string& errorKey, const std::string& loginType) {
    // The count is taken again for the time the popup stays open. If another login succeeds before
    // the player answers, the button does nothing.
    const auto retry = [this, loginType, failedAfter = loginsSucceeded] {
        if (loginsSucceeded != failedAfter) return;
        AlertView::ShowActivityIndicator();
        StartLogin(loginType);
    };
    // A ready error text takes priority, and the key is translated only when that text is empty.
    // If both are empty, the popup has an empty message.
    const std::string message = error.empty() && !errorKey.empty() ? Translate(errorKey) : error;
    AlertView::ShowPopupWithOneOption(Translate(LocalisationKeys::ERROR), message, {this, retry});
    // Recorded when the offer is shown, so a failure overtaken by a successful login is not logged
    // as an event.
    controllerManager->getAnalyticsDataController()->LogLoginFailEvent(loginType);
}

void LoginController::OnSuccessfulLogout(const std::string& logoutArguments) {
    // Cleared so that the direct path stays off until SetUpLogin chooses again.
    switchDirectDashboard = false;
    XDebug::Log("Logging out from native de registering events", Mask::Game);
    nativeLoginController->OnSuccessfulLogin.RemoveAll(this);
    nativeLoginController->OnSuccessfulLogout.RemoveAll(this);
    XDebug::Log("Logging out from native de registering events success.. de registering login view events", Mask::Game);
    // Null when the direct path was taken and no login screen was ever opened. Otherwise the
    // handler must go, or closing the panel during the logout would start the loading chain.
    if (loginView) loginView->onPanelDeactivated.RemoveAll(this);
    XDebug::Log("Logging out from loginview de registering events success.. looging out at controller manager",
                Mask::Game);
    XDebug::Log("[LoginController]: Success logout out with logout arguments " + logoutArguments, Mask::Game);
    // Comes last, once the handlers above are removed, so that logins or a closing panel during
    // the manager's logout do not call back into them.
    ConcreteHub().Logout(logoutArguments);
}

}  // namespace strivix

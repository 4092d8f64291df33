/*
 * Shows the boot panel, asks for a remote status file at the same time, and moves on to the menu
 * when the panel closes. Initialize wires the view to OnDeInitialized and sends the request; after
 * that the two paths run independently. The panel's closing loads the scene "Menu", while the
 * reply only sets isGoogleLoginAvailable on the hub, so a slow or failed reply doesn't hold up the
 * menu.
 */
#include "app/boot_scene_controller.h"

#include "app/constants.h"
#include "app/controller_manager.h"
#include "app/main_application.h"
#include "app/ui/alert_view.h"
#include "app/ui/view_resource.h"
#include "app/utilities/x_debug.h"
#include "engine/core/text.h"
#include "engine/scene/description.h"
#include "engine/ui/canvas_group.h"
#include "platform/services.h"
#include "platform/web.h"
#include "services/analytics/i_analytics_controller.h"
#include "services/screens/boot_scene_view.h"

namespace strivix {
namespace {

/// "ab" becomes "a,b,".
std::string SpeltOut(std::string_view text) {
    // Walking code points and not bytes keeps a multi-byte character whole; empty text gives an
    // empty result.
    std::string spelt;
    for (const char32_t character : ToCodePoints(text)) spelt += ToUtf8(character) + ",";
    return spelt;
}

}  // namespace

ENGINE_COMPONENT(BootSceneController);

void BootSceneController::Describe(Description& description) {
    ENGINE_FIELDS(description, remoteConfigUrl);
}

void BootSceneController::Initialize(IControllerManager* controllerManager, const std::string& sceneArguments) {
    this->controllerManager = controllerManager;
    const Ref<CanvasGroup> panel = controllerManager->getViewResource()->BOOT_UI_PANEL;
    if (!bootSceneView) bootSceneView = panel->Self()->Get<BootSceneView>();
    bootSceneView->InitializeView(panel, controllerManager);
    // Subscribed before ActivateView, so that a panel which closes at once still leads to the
    // menu.
    bootSceneView->onPanelDeactivated.Add(this, &BootSceneController::OnDeInitialized);
    AlertView::ShowFadeOut(0);
    bootSceneView->ActivateView();
    XDebug::Log("Boot controller initialized with args <color=white>" + SpeltOut(sceneArguments) + "</color>",
                Mask::Game);
    GetRequest(protocol::kStatusFilePath);
    _sceneLoadArguments = sceneArguments;
}

void BootSceneController::DeInitialize() {
    XDebug::Log("Boot controller Deinitialize", Mask::Game);
    if (bootSceneView) bootSceneView->DeactivateView(false);
}

void BootSceneController::OnDeInitialized() {
    // The scene controller is asked for only now: on a first start the hub builds it after this
    // controller's Initialize has returned.
    controllerManager->getSceneController()->LoadScene(Constants::SCENE_MENU, {}, Constants::LOAD_MENU_FROM_BOOT);
}

void BootSceneController::GetRequest(std::string_view uri) {
    XDebug::Log("Checking for google login availability", Mask::WebService);
    // Keeps what follows the last slash, so "a/b/status.json" becomes "status.json"; the callback
    // holds its own copy, as this local is gone when the reply comes.
    const std::string fileName = Split(uri, '/').back();
    platform::Get().web.Get(uri, {this, [this, fileName](const auto& result) { OnStatusReceived(fileName, result); }});
}

void BootSceneController::OnStatusReceived(const std::string& fileName, const platform::WebResult& result) {
    // Each failure returns before the flag is written, so isGoogleLoginAvailable keeps its earlier
    // value, which is false on a first start.
    if (result.outcome != platform::WebOutcome::Success) {
        const bool refused = result.outcome == platform::WebOutcome::ProtocolError;
        controllerManager->getAnalyticsController()->LogException(refused ? "ProtocolError"
                                                                          : "DataProcessingError or ConnectionError");
        return;
    }
    XDebug::Log(fileName + ":\nReceived: " + result.text, Mask::WebService);
    // Text that doesn't parse is replaced by a default Json, so a malformed body is dealt with by
    // the type check below.
    const Json googleLogin = Json::Parse(result.text).value_or(Json())["googleLogin"];
    if (!googleLogin.IsBool()) return LogError("{} holds no boolean \"googleLogin\"", fileName);
    MainApplication::GetInstance()->getControllerManager()->isGoogleLoginAvailable = googleLogin.AsBool();
}

}  // namespace strivix

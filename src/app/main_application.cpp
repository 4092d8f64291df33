/*
 * Starts the game from a component that outlives its scene: it waits for the first scene to
 * settle, builds the hub, and then listens for deep links. The order matters, since a link that
 * comes before the hub exists is dropped. The static instance gives other code its way to the hub.
 */
#include "app/main_application.h"

#include "app/controller_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "liveops/popups/i_popup_panel_controller.h"
#include "platform/backend.h"
#include "platform/links.h"
#include "platform/services.h"

namespace strivix {
namespace {

constexpr int kTargetFrameRate = 72;

/// Only the query's first pair counts.
std::optional<int> OfferOf(std::string_view url) {
    // "open?offer=12" splits into "open" and "offer=12", then into "offer" and "12", and gives 12.
    // "open?a=1&offer=12" gives nothing, because its first name is "a".
    const std::vector<std::string> pieces = Split(url, '?');
    if (pieces.size() < 2) return std::nullopt;
    const std::vector<std::string> pair = Split(pieces[1], '=');
    if (pair.size() < 2 || pair[0] != MainApplication::DEEPLINK_PARAMETER_OFFER) return std::nullopt;
    return ParseInt(pair[1]);
}

}  // namespace

ENGINE_COMPONENT(MainApplication);

// Both are defined here, where ControllerManager is a complete type; the header only declares it,
// and unique_ptr needs the full type to delete it.
MainApplication::MainApplication() = default;
MainApplication::~MainApplication() = default;

void MainApplication::Describe(Description& description) {
    ENGINE_FIELDS(description, m_ResolutionPercentage);
}

IControllerManager* MainApplication::Hub() {
    return _instance ? _instance->getControllerManager() : nullptr;
}

void MainApplication::CleanStatics() {
    _instance = nullptr;
    k_Resized = false;
}

void MainApplication::CreateInstance() {
    if (_instance) {
        // Switched off first, so that the copies of the controllers below are never created.
        Self()->SetActive(false);
        Self()->Destroy();
        return;
    }
    Self()->KeepAcrossScenes();
    _instance = this;
}

void MainApplication::OnStart() {
    StartRoutine(InitializeOnceSettled());
}

Routine MainApplication::InitializeOnceSettled() {
    // Until this wait is over, Hub() returns null.
    co_await EndOfFrame();
    while (Scenes::IsLoading()) co_await NextFrame();
    InitializeApplication();
}

void MainApplication::InitializeApplication() {
    Host& host = World::Current().host;
    host.targetFrameRate = kTargetFrameRate;
    host.keepScreenAwake = true;
    // Stored before Initialize runs, so that code called from there already finds the hub through
    // Hub().
    controllerManager = std::make_unique<ControllerManager>();
    controllerManager->Initialize(controllerManager.get(), "");
    platform::Get().backend.SetFocusTimeCollection(false);
    InitializeDeeplinkListener();
    CheckForOrientation();
}

void MainApplication::InitializeDeeplinkListener() {
    platform::Links& links = platform::Get().links;
    links.onDeepLink.Add(this, &MainApplication::OnDeepLinkActivated);
    // The link that launched the game may have come before the listener was added, so it is passed
    // on by hand.
    if (!links.LaunchUrl().empty()) OnDeepLinkActivated(links.LaunchUrl());
}

void MainApplication::OnDeepLinkActivated(const std::string& url) {
    const std::optional<int> offer = OfferOf(url);
    if (offer && controllerManager) controllerManager->GetPopupPanelController()->SetPopupPanelIdFromDeepLink(*offer);
}

void MainApplication::CheckForOrientation() {
    // Held by reference, so the assignment below turns the host's screen.
    Orientation& orientation = World::Current().host.orientation;
    if (orientation != Orientation::Unknown) orientation = Orientation::LandscapeLeft;
}

void MainApplication::Resize() {
    // The flag is static and is set before the work, so a second call does not scale again. At
    // 0.75, a screen of 2000 x 1000 asks for 1500 x 750.
    if (std::exchange(k_Resized, true)) return;
    Host& host = World::Current().host;
    const Vec2 scaled = host.screenSize * m_ResolutionPercentage;
    const glm::ivec2 size(RoundToInt(scaled.x), RoundToInt(scaled.y));
    LogInfo("Resizing to: {} x {}", size.x, size.y);
    host.requestedFullScreenSize = size;
}

}  // namespace strivix

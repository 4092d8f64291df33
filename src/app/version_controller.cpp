/*
 * Fetches the version record and then the links, and compares the app's version with that record.
 * FetchLatestVersion starts a chain: OnVersionData adopts the record and asks for the links, and
 * OnLinks ends it with onSuccess. A record that is empty or malformed ends it with onFail instead.
 * Initialize has to come first, because the requests go through the controller manager.
 */
#include "app/version_controller.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/utilities/x_debug.h"
#include "platform/device.h"
#include "platform/services.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

Version VersionOf(std::string_view text) {
    // Text that does not parse counts as a default Version, so a comparison still gets an answer.
    return Version::Parse(text).value_or(Version());
}

std::string Parts(const Version& version) {
    // One revision number holds two 16-bit halves: 65538 is 1 * 65536 + 2, so it reads as major
    // revision 1 and minor revision 2.
    const auto majorRevision = static_cast<int16_t>(version.revision >> 16);
    const auto minorRevision = static_cast<int16_t>(version.revision);
    return Format("Major:{0}, major revision:{1}, minor:{2}, minor rev:{3}, build:{4}", version.major, majorRevision,
                  version.minor, minorRevision, version.build);
}

}  // namespace

void VersionController::Initialize(IControllerManager* controllerManager) {
    this->controllerManager = controllerManager;
    OnInitialized();
}

void VersionController::OnInitialized() {
    XDebug::Log("Version Controller Initialized", Mask::Game);
}

void VersionController::FetchLatestVersion() {
    XDebug::Log("Fetching version data from playfab..", Mask::Game);
    controllerManager->getPlayfabDataProvider()->GetTitleData(Constants::VERSION_TITLE_DATA_KEY,
                                                              {this, &VersionController::OnVersionData});
}

void VersionController::OnVersionData(const std::string& versionData) {
    if (versionData.empty() || !Adopt(versionData)) return onFail.Raise();
    XDebug::Log("Fetching links data from playfab..", Mask::Game);
    // Asked for only after the record is adopted, so that observers of onSuccess already find the
    // new versions.
    controllerManager->getPlayfabDataProvider()->GetTitleData(Constants::LINKS_KEY,
                                                              {this, &VersionController::OnLinks});
}

void VersionController::OnLinks(const std::string& links) {
    // Missing links are no failure: the provider's links are left alone and onSuccess is still
    // raised.
    if (!links.empty()) controllerManager->getPlayfabDataProvider()->SetLinks(links);
    onSuccess.Raise();
}

void VersionController::SetCurrentVersionDetails(const std::string& versionData) {
    XDebug::LogError("Version data received " + versionData, Mask::Game);
    // Raises neither onSuccess nor onFail; a text that is turned down leaves the earlier record in
    // force.
    Adopt(versionData);
}

bool VersionController::Adopt(const std::string& versionData) {
    const auto details = FromJsonText<ApplicationVersionDetails>(versionData);
    if (!details || !Version::Parse(details->android.versionName) ||
        !Version::Parse(details->android.forceUpdateVersion)) {
        XDebug::FatalError("Error parsing version data.", Mask::Game);
        return false;
    }
    applicationVersionDetails = *details;
    return true;
}

std::string VersionController::GetCurrentAppVersion() const {
    return platform::Get().device.Info().appVersion;
}

bool VersionController::isLatestUpdateAvailable(bool& isForcedUpdate) const {
    const Version latest = VersionOf(GetLatestAppVersion());
    const Version current = VersionOf(GetCurrentAppVersion());
    // Set on every call, whatever the return value. With latest 1.4.0, forced 1.2.0 and current
    // 1.3.0 the method returns true and this is false; at current 1.1.0 both are true.
    isForcedUpdate = UpdateRequired(VersionOf(applicationVersionDetails.android.forceUpdateVersion), current);
    XDebug::Log("Latest version is " + latest.ToString() + " and current version is " + GetCurrentAppVersion(),
                Mask::Game);
    XDebug::Log(Parts(latest), Mask::Game);
    return UpdateRequired(latest, current);
}

bool VersionController::UpdateRequired(const Version& version, const Version& currentVersion) {
    // Strictly greater, so an app that is at the given version needs no update.
    const bool required = version > currentVersion;
    XDebug::Log(required ? "Version update required." : "Version update not required.", Mask::Game);
    return required;
}

}  // namespace strivix

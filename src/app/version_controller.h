/*
 * Holds one version record and answers whether the installed app is behind it. The record comes
 * from FetchLatestVersion or SetCurrentVersionDetails; until one is adopted, the comparisons use a
 * default record.
 */
#pragma once

#include "app/i_controller_base.h"
#include "app/i_version_controller.h"
#include "app/records/application_details.h"
#include "engine/core/version.h"

namespace strivix {

class VersionController final : public Tracked, public IVersionController, public IControllerBase {
public:
    void Initialize(IControllerManager* controllerManager) override;
    void OnInitialized() override;

    void FetchLatestVersion() override;
    void SetCurrentVersionDetails(const std::string& versionData) override;
    std::string GetCurrentAppVersion() const override;
    std::string GetLatestAppVersion() const override { return applicationVersionDetails.android.versionName; }
    bool isLatestUpdateAvailable(bool& isForcedUpdate) const override;

    static bool UpdateRequired(const Version& version, const Version& currentVersion);

private:
    /// False, keeping the old record, unless the text is a record with two well-formed versions.
    bool Adopt(const std::string& versionData);
    void OnVersionData(const std::string& versionData);
    void OnLinks(const std::string& links);

    // Null until Initialize, and used unchecked by the fetch and its callbacks.
    IControllerManager* controllerManager = nullptr;
    // Replaced only as a whole, so the latest and the forced version come from the same record.
    ApplicationVersionDetails applicationVersionDetails;
};

}  // namespace strivix

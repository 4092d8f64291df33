#pragma once

#include "app/common.h"

namespace strivix {

struct VersioningInfo {
    std::string forceUpdateVersion;  ///< Anything older must update before playing.
    std::string versionName;         ///< The latest published version.
    int versionCode = 0;
    bool forceUpdate = false;  ///< Not read: `forceUpdateVersion` decides.
    ENGINE_RECORD(forceUpdateVersion, versionName, versionCode, forceUpdate)

    const std::string& GetVersionName() const { return versionName; }
    const std::string& GetFUVersionName() const { return forceUpdateVersion; }
    int GetVersionCode() const { return versionCode; }
    bool GetForceUpdate() const { return forceUpdate; }
    void SetVersionName(std::string version) { versionName = std::move(version); }
    void SetVersionCode(int code) { versionCode = code; }
    void SetForceUpdate(bool forced) { forceUpdate = forced; }
};

/// Title data "application_details". The game follows `android` on every platform.
struct ApplicationVersionDetails {
    VersioningInfo android;
    VersioningInfo iOS;
    ENGINE_RECORD(android, iOS)
};

/// Title data "links".
struct Links {
    std::string privacyPolicy_EN;
    std::string privacyPolicy_ES;
    std::string privacyPolicy_FR;
    std::string privacyPolicy_CA;
    std::string about;
    std::string about_es;
    std::string help;
    std::string help_es;
    std::string googlePlayStore;
    std::string appleAppStore;
    ENGINE_RECORD(privacyPolicy_EN, privacyPolicy_ES, privacyPolicy_FR, privacyPolicy_CA, about, about_es, help,
                  help_es, googlePlayStore, appleAppStore)
};

/// A designer's draft of "links".
struct LinksGenerator {
    Links links;
    ENGINE_RECORD(links)
};

struct BuildInfo {
    std::string buildVersion;
    ENGINE_RECORD(buildVersion)
};

ENGINE_ENUM(Environment, DEV, QA, PROD, LIVE_OPS_DEV, STAGING, DEV_TS)

/// The backend that a build talks to.
struct DevelopmentEnvironmentConfig {
    std::string MainBundleIDAndroid;
    std::string MainBundleIDiOS;
    std::string PlayfabSharedID;   ///< The backend's title id.
    std::string PlayfabSecretKey;  ///< Always shipped empty: a client keeps no secret.
    ENGINE_RECORD(MainBundleIDAndroid, MainBundleIDiOS, PlayfabSharedID, PlayfabSecretKey)
};

}  // namespace strivix

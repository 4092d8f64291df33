#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"

namespace strivix::platform {

constexpr std::string_view kAdImpressionEvent = "ad_impression";

struct AnalyticsParameter {
    std::string name;
    std::optional<std::string> value;
};

struct AnalyticsConsent {
    bool adStorage = false;
    bool analyticsStorage = false;
    bool adUserData = false;
    bool adPersonalization = false;
    ENGINE_RECORD(adStorage, analyticsStorage, adUserData, adPersonalization)
};

/// Events are stored only with collection on and analytics storage granted; both choices outlive the process.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetConsent(const AnalyticsConsent& consent) = 0;
};

struct AttributionConsent {
    bool subjectToGdpr = false;  // if not, the other two are not read
    bool dataUsage = false;
    bool adsPersonalization = false;
    ENGINE_RECORD(subjectToGdpr, dataUsage, adsPersonalization)
};

/// Where installs come from, and whether they stay.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void SetConsentFrameworkCollection(bool enabled) = 0;
    virtual void SetConsent(const AttributionConsent& consent) = 0;
    virtual void UpdateUninstallToken(std::string_view pushToken) = 0;
};

class CrashReports {
public:
    virtual ~CrashReports() = default;

    /// Goes with the next report.
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    /// Records an error that the game survived.
    virtual void RecordException(std::string_view message) = 0;
};

}  // namespace strivix::platform

#pragma once

#include <deque>
#include <filesystem>
#include <optional>

#include "platform/desktop/report_file.h"
#include "platform/reporting.h"

namespace strivix::platform {

/// Analytics, attribution and crash reports as files in one folder; nothing leaves the machine.
/// Until the player has answered, events wait in memory and only crashes are written. After a refusal nothing is.
class LocalReports final : public Analytics, public Attribution, public CrashReports {
public:
    explicit LocalReports(const std::filesystem::path& folder);

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetConsent(const AnalyticsConsent& consent) override;

    void SetConsentFrameworkCollection(bool enabled) override;
    void SetConsent(const AttributionConsent& consent) override;
    void UpdateUninstallToken(std::string_view pushToken) override;

    void SetCustomKey(std::string_view key, std::string_view value) override;
    void RecordException(std::string_view message) override;

    const ReportFile events;       ///< {"time", "event", "parameters"}
    const ReportFile attribution;  ///< {"time", "event"}
    const ReportFile crashes;      ///< {"time", "message", "keys"}

private:
    struct Choices {
        bool collection = true;
        std::optional<AnalyticsConsent> analytics;
        bool consentFramework = false;
        std::optional<AttributionConsent> attribution;
        ENGINE_RECORD(collection, analytics, consentFramework, attribution)
    };

    bool IsRefused() const;
    void FlushEvents();
    void OnChoicesChanged();

    std::filesystem::path choicesFile_;
    Choices choices_;
    std::deque<engine::Json> waitingEvents_;
    engine::Json customKeys_ = engine::Json::Object();
};

}  // namespace strivix::platform

/*
 * Writes events, attribution and crashes to files as far as the player's stored choices allow.
 * Events pass through a waiting queue, and FlushEvents() alone decides whether they are dropped,
 * kept or written. It runs after each new event and each changed choice.
 */
#include "platform/desktop/local_reports.h"

#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace strivix::platform {
namespace {

using engine::Json;

// At the limit the oldest event gives way to the newest.
constexpr std::size_t kMaxWaitingEvents = 500;

// Events are stamped when logged, so one that waits for consent keeps its own time.
Json Stamped(Json::Object members) {
    members.insert(members.begin(), {"time", engine::DateTime::UtcNow().ToIso()});
    return members;
}

}  // namespace

// A missing or unreadable choices file gives the defaults: collection on and no consent answered.
// The file's path must be declared before the choices, which are read through it.
LocalReports::LocalReports(const std::filesystem::path& folder)
    : events(folder / "analytics.jsonl"),
      attribution(folder / "attribution.jsonl"),
      crashes(folder / "crashes.jsonl"),
      choicesFile_(folder / "consent.json"),
      choices_(engine::FromJsonText<Choices>(engine::ReadFile(choicesFile_).value_or("")).value_or(Choices())) {}

void LocalReports::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Json::Object values;
    for (const auto& [key, value] : parameters) values.push_back({key, value ? Json(*value) : Json()});
    if (waitingEvents_.size() == kMaxWaitingEvents) waitingEvents_.pop_front();
    waitingEvents_.push_back(Stamped({{"event", name}, {"parameters", std::move(values)}}));
    FlushEvents();
}

void LocalReports::SetCollectionEnabled(bool enabled) {
    choices_.collection = enabled;
    OnChoicesChanged();
}

void LocalReports::SetConsent(const AnalyticsConsent& consent) {
    choices_.analytics = consent;
    OnChoicesChanged();
}

void LocalReports::SetConsentFrameworkCollection(bool enabled) {
    choices_.consentFramework = enabled;
    OnChoicesChanged();
}

void LocalReports::SetConsent(const AttributionConsent& consent) {
    choices_.attribution = consent;
    OnChoicesChanged();
}

// The token itself is a secret, and nobody here has a use for it.
void LocalReports::UpdateUninstallToken(std::string_view) {
    const std::optional<AttributionConsent>& consent = choices_.attribution;
    // Needs an attribution answer. A player subject to GDPR must also have allowed data usage; for
    // others that flag is not looked at.
    if (IsRefused() || !consent || (consent->subjectToGdpr && !consent->dataUsage)) return;
    attribution.Append(Stamped({{"event", "UninstallTokenUpdated"}}));
}

void LocalReports::SetCustomKey(std::string_view key, std::string_view value) {
    customKeys_.Set(key, value);
}

void LocalReports::RecordException(std::string_view message) {
    // Taken out even after a refusal, so that these keys do not turn up in a later report.
    Json keys = std::exchange(customKeys_, Json::Object());
    if (!IsRefused()) crashes.Append(Stamped({{"message", message}, {"keys", std::move(keys)}}));
}

bool LocalReports::IsRefused() const {
    // No answer yet is not a refusal, which is why crashes are written while events still wait.
    return !choices_.collection || (choices_.analytics && !choices_.analytics->analyticsStorage);
}

void LocalReports::FlushEvents() {
    // Comes before the return below, so that switching collection off empties the queue even when
    // analytics consent is unanswered.
    if (IsRefused()) waitingEvents_.clear();
    if (!choices_.analytics) return;
    for (const Json& event : std::exchange(waitingEvents_, {})) events.Append(event);
}

void LocalReports::OnChoicesChanged() {
    if (!engine::WriteFile(choicesFile_, engine::ToJsonText(choices_), engine::Durability::Cached)) {
        engine::LogWarning("The player's consent could not be stored.");
    }
    // Runs even if storing failed, so the new choice holds for this session.
    FlushEvents();
}

}  // namespace strivix::platform

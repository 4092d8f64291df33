/*
 * Downloads configuration values as one JSON object and answers look-ups from them. Values pass
 * through two stages: Fetch fills fetched_, and GetString sees them only once Activate has copied
 * them to active_. Defaults lie beneath and answer for keys that the active values lack. Accept
 * judges each response and records the outcome in info_.
 */
#include "platform/client/remote_config_client.h"

#include "engine/json/json.h"

namespace strivix::platform {
namespace {

using Status = RemoteConfigInfo::Status;
using FailureReason = RemoteConfigInfo::FailureReason;

constexpr int kHttpTooManyRequests = 429;
constexpr double kThrottleSeconds = 60;

}  // namespace

void RemoteConfigClient::SetDefaults(std::map<std::string, std::string> defaults, engine::Action onDone) {
    defaults_ = std::move(defaults);
    channel_.Answer(std::move(onDone));
}

void RemoteConfigClient::Fetch(std::chrono::seconds cacheExpiration, engine::Callback<FetchOutcome> onDone) {
    const double age = (engine::DateTime::UtcNow() - info_.fetchTime).TotalSeconds();
    // A negative age, as after the clock was set back, leads to a new download, and so does an
    // expiration of zero.
    if (fetched_ && age >= 0 && age < static_cast<double>(cacheExpiration.count())) {
        info_.lastFetchStatus = Status::Success;
        return channel_.Request([] { return FetchOutcome::Completed; }, onDone);
    }
    info_.lastFetchStatus = Status::Pending;
    channel_.Run([this, onDone](const engine::ServiceChannel::Post& post) {
        // The download runs while the captures are built, before the posting; Accept, which
        // changes the members, runs in the posted step.
        post([this, onDone, response = downloader_.Get(protocol::kRemoteConfigPath)] { onDone(Accept(response)); });
    });
}

FetchOutcome RemoteConfigClient::Accept(const protocol::HttpResponse& response) {
    const auto values = response.Ok() ? engine::Json::Parse(response.body) : std::nullopt;
    if (!values || !values->IsObject()) {
        const bool throttled = response.status == kHttpTooManyRequests;
        // Earlier fetched values and their fetch time stay as they were, so they can still be
        // activated after a failure.
        info_.lastFetchStatus = Status::Failure;
        info_.lastFetchFailureReason = throttled ? FailureReason::Throttled : FailureReason::Error;
        if (throttled) info_.throttledEndTime = engine::DateTime::UtcNow().AddSeconds(kThrottleSeconds);
        return FetchOutcome::Faulted;
    }
    fetched_.emplace();
    // Strings are stored without their quotes and other values as JSON text, so the number 2
    // becomes "2".
    for (const auto& [key, value] : values->Members())
        (*fetched_)[key] = value.IsString() ? value.AsString() : value.Dump();
    // Assigning the whole record also clears the failure reason and throttling time of an earlier
    // failure.
    info_ = {.lastFetchStatus = Status::Success, .fetchTime = engine::DateTime::UtcNow()};
    return FetchOutcome::Completed;
}

void RemoteConfigClient::Activate(engine::Action onDone) {
    // Replaces the active set as a whole, so a key that the service has dropped falls back to its
    // default. Before the first successful fetch nothing changes.
    if (fetched_) active_ = *fetched_;
    channel_.Answer(std::move(onDone));
}

std::string RemoteConfigClient::GetString(std::string_view key) const {
    // The order gives active values precedence over defaults. A key in neither gives an empty
    // string.
    for (const Values* values : {&active_, &defaults_}) {
        if (const auto value = values->find(std::string(key)); value != values->end()) return value->second;
    }
    return {};
}

}  // namespace strivix::platform

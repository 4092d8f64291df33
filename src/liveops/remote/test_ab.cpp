/*
 * Fetches the values of A/B tests from remote config and answers lookups in them.
 * OnRemoteConfigReady stores the defaults, then a fetch, its activation and LoadValues follow one
 * another through callbacks. A return from the background starts another fetch. The parsed values
 * are static and shared by all lookups, so an answer can change once a later fetch has loaded.
 */
#include "liveops/remote/test_ab.h"

#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "platform/remote_config.h"
#include "platform/services.h"

namespace strivix {
namespace {

constexpr char kValuesKey[] = "abTest_prod";
constexpr std::chrono::hours kCacheExpiration{3};
// Counted from the start of the last fetch: after one at second 100, a return at 109 is skipped
// and one at 110 fetches.
constexpr int kSecondsBetweenFetches = 10;

platform::RemoteConfig& Service() {
    return platform::Get().remoteConfig;
}

std::optional<int> ToInt(const Json& value) {
    if (value.IsInteger()) return static_cast<int>(value.AsInteger());
    // Converting a double beyond the range of int is undefined, so 3e9 falls through and gives no
    // value. 2.9 becomes 2 and -2.9 becomes -2.
    if (value.IsNumber() && std::abs(value.AsNumber()) <= INT32_MAX) return static_cast<int>(value.AsNumber());
    if (value.IsBool()) return value.AsBool() ? 1 : 0;
    return value.IsString() ? ParseInt(value.AsString()) : std::nullopt;
}

void LogOutcome(platform::FetchOutcome outcome) {
    using enum platform::FetchOutcome;
    if (outcome == Cancelled) XDebug::LogWarning("Remote Config Fetch canceled.", Mask::TestAB);
    if (outcome == Faulted) XDebug::LogError("Remote Config Fetch encountered an error.", Mask::TestAB);
}

void LogFailure(const platform::RemoteConfigInfo& info) {
    using enum platform::RemoteConfigInfo::FailureReason;
    if (info.lastFetchFailureReason == Error) XDebug::LogError("Fetch failed for unknown reason", Mask::TestAB);
    if (info.lastFetchFailureReason == Throttled) {
        XDebug::LogWarning(Format("Fetch throttled until {0}", info.throttledEndTime), Mask::TestAB);
    }
}

}  // namespace

ENGINE_COMPONENT(TestAB);

bool TestAB::HasKey(std::string_view key) {
    if (configData.Find(key)) return true;
    XDebug::Log(Format("Key <color=white><b>{0}</b></color> not found. Using default", key), Mask::TestAB);
    return false;
}

int TestAB::GetInt(std::string_view key, int defaultValue) {
    const Json* value = configData.Find(key);
    // A missing key is normal and stays silent here; a value of the wrong kind, such as a list, is
    // logged before the default is returned.
    if (!value) return defaultValue;
    const std::optional<int> number = ToInt(*value);
    if (!number) XDebug::LogError(Format("Value not recognized in GetInt({0})", key), Mask::TestAB);
    return number.value_or(defaultValue);
}

int64_t TestAB::NowSeconds() {
    return DateTime::UtcNow().ToUnixSeconds();
}

void TestAB::OnRemoteConfigReady() {
    lastFetch = 0;
    // Holds OnPause back until the defaults are stored.
    isRemoteConfigInitialized = false;
    RemoteConfigSetDefaulValues();
}

void TestAB::OnPause(bool paused) {
    if (paused || !isRemoteConfigInitialized) return;
    if (NowSeconds() - lastFetch >= kSecondsBetweenFetches) RemoteConfigFetchDataAsync("OnPause");
}

void TestAB::RemoteConfigSetDefaulValues() {
    const auto onStored = [this] {
        isRemoteConfigInitialized = true;
        RemoteConfigFetchDataAsync("OnReady");
    };
    // No defaults are given to the service, so each caller's own default applies until values
    // arrive.
    Service().SetDefaults({}, {this, onStored});
}

void TestAB::RemoteConfigFetchDataAsync(std::string_view dueTo) {
    XDebug::Log(Format("Fetching Remote Config data...({0})", dueTo), Mask::TestAB);
    // Set before the fetch, so a slow or failed one also counts towards the pause between fetches.
    lastFetch = NowSeconds();
    const auto onDone = [this](platform::FetchOutcome outcome) {
        LogOutcome(outcome);
        // Runs after a cancelled or faulted fetch too, since OnFetched goes by the service's
        // status and not by this outcome.
        OnFetched();
    };
    Service().Fetch(kCacheExpiration, {this, onDone});
}

void TestAB::OnFetched() {
    using enum platform::RemoteConfigInfo::Status;
    switch (Service().Info().lastFetchStatus) {
        // Fetched values are not served until they are activated, so LoadValues has to wait for
        // that.
        case Success: return Service().Activate({this, &TestAB::LoadValues});
        case Failure: return LogFailure(Service().Info());
        case Pending: return XDebug::Log("Latest Fetch call still pending...", Mask::TestAB);
    }
}

void TestAB::LoadValues() {
    XDebug::Log(Format("↓ Remote data loaded <color=white><b>{0}</b></color>. Fetch time <color=white>{1}</color>",
                       std::string_view(kValuesKey), Service().Info().fetchTime),
                Mask::TestAB);
    const std::string text = Service().GetString(kValuesKey);
    if (text.empty()) return XDebug::LogWarning("No value found", Mask::TestAB);

    XDebug::Log(" + <color=white>RemoteConfig:</color> " + text, Mask::TestAB);
    // Replaces the whole set, so a key dropped remotely disappears here as well. Text that does
    // not parse, or is no object, such as [1, 2], leaves the earlier values in place.
    if (const auto values = Json::Parse(text); values && values->IsObject()) configData = *values;
}

}  // namespace strivix

/*
 * Turns changes in the device's reachability into the online and offline events. Each frame
 * compares the present state with the last one announced, while a forced update announces without
 * comparing. A simulated state replaces the device's in both, but not in the web ping, which sends
 * a real request.
 */
#include "app/internet_connection_provider.h"

#include "app/utilities/x_debug.h"
#include "engine/core/text.h"
#include "engine/scene/description.h"
#include "platform/services.h"
#include "platform/web.h"

namespace strivix {
namespace {

using platform::Reachability;

/// The service's status file is the page that proves a working connection.
constexpr std::string_view kPingMarker = "googleLogin";

/// The start of a page; empty after any failure.
std::string GetHtmlFromUri(std::string_view address) {
    constexpr std::chrono::milliseconds kTimeout(2000);
    constexpr int kFirstBadStatus = 299;
    constexpr size_t kLength = 80;
    const platform::WebResult result = platform::Get().web.GetBlocking(address, kTimeout);
    // Statuses from kHttpOk to 298 pass, as the upper bound is exclusive. The marker is found only
    // if it lies wholly within the first 80 characters.
    return result.status >= protocol::kHttpOk && result.status < kFirstBadStatus ? result.text.substr(0, kLength) : "";
}

}  // namespace

ENGINE_COMPONENT(InternetConnectionProvider);

void InternetConnectionProvider::Describe(Description& description) {
    ENGINE_FIELDS(description, simulateInternetState, simulatedInternetState);
}

Reachability InternetConnectionProvider::ConnectionState() const {
    return simulateInternetState ? simulatedInternetState : platform::Get().device.GetReachability();
}

void InternetConnectionProvider::OnUpdate() {
    // OnCreate has already stored the starting state, so that state raises no event by itself.
    if (const Reachability state = ConnectionState(); state != lastState) Announce(state);
}

void InternetConnectionProvider::ForceUpdateStatus() {
    const Reachability state = ConnectionState();
    const bool reachable = state != Reachability::NotReachable;
    XDebug::Log(reachable ? Format("Network available ({0})", state) : "Network no reachable", Mask::WebService);
    Announce(state);
}

void InternetConnectionProvider::Announce(Reachability state) {
    // Set before the event is raised, so that a listener asking IsOnline gets the new answer.
    isOnline = state != Reachability::NotReachable;
    (isOnline ? WentOnline : WentOffline).Raise();
    lastState = state;
}

bool InternetConnectionProvider::IsAbleToPingTheWeb() {
    const bool answered = Contains(GetHtmlFromUri(protocol::kStatusFilePath), kPingMarker);
    WriteLog(LogLevel::Error, answered ? "Connected to the Web" : "Was unable to ping the web");
    return answered;
}

}  // namespace strivix

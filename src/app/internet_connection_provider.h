#pragma once

#include "app/i_internet_connection_provider.h"

namespace strivix {

/// Watches the device's network every frame.
class InternetConnectionProvider final : public Component, public IInternetConnectionProvider {
public:
    platform::Reachability ConnectionState() const override;
    bool IsOnline() const override { return isOnline; }
    void ForceUpdateStatus() override;
    bool IsAbleToPingTheWeb() override;

    void Describe(Description& description) override;

    /// For developers: the next field then stands in for the device.
    bool simulateInternetState = false;
    platform::Reachability simulatedInternetState = platform::Reachability::NotReachable;

private:
    void OnCreate() override { lastState = ConnectionState(); }
    void OnUpdate() override;
    void Announce(platform::Reachability state);

    platform::Reachability lastState = platform::Reachability::NotReachable;
    bool isOnline = false;
};

}  // namespace strivix

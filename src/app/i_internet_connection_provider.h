#pragma once

#include "app/common.h"
#include "platform/device.h"

namespace strivix {

using InternetConnectionChangedEvent = Event<>;

class IInternetConnectionProvider {
public:
    virtual ~IInternetConnectionProvider() = default;

    // What the device says now.
    virtual platform::Reachability ConnectionState() const = 0;
    /// No request is sent, whatever the argument.
    bool HasInternetConnection(bool requestFreshPing = false) const {
        return ConnectionState() != platform::Reachability::NotReachable;
    }
    bool IsOnMobileData() const { return ConnectionState() == platform::Reachability::ReachableViaCarrierDataNetwork; }
    bool IsOnWifi() const { return ConnectionState() == platform::Reachability::ReachableViaLocalAreaNetwork; }

    /// What the last of the two events said: false until there has been one.
    virtual bool IsOnline() const = 0;
    /// Raises one of the two events now.
    virtual void ForceUpdateStatus() = 0;
    /// Holds up the frame for as much as two seconds.
    virtual bool IsAbleToPingTheWeb() = 0;

    /// Also when one kind of network gives way to another.
    InternetConnectionChangedEvent WentOnline;
    InternetConnectionChangedEvent WentOffline;
};

}  // namespace strivix

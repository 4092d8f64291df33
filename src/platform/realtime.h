#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "protocol/realtime.h"

namespace strivix::platform {

ENGINE_ENUM(ShutdownReason, Ok, Error, OperationCanceled, CloudTimeout, DisconnectedByServerLogic)

/// A connection to the service's relay. Destroying it says goodbye, after what was sent has arrived.
class RealtimeLink {
public:
    virtual ~RealtimeLink() = default;

    /// Dropped unless the link is up, which it is from the relay's first message on.
    virtual void Send(const protocol::RelayMessage& message) = 0;
    /// Sends what is waiting and returns what has come. It never waits; call it every frame.
    virtual std::vector<protocol::RelayMessage> Exchange() = 0;
    /// Why the link is over, once it is.
    virtual std::optional<ShutdownReason> Ending() const = 0;
    /// To the relay and back.
    virtual double RoundTripSeconds() const = 0;
};

/// The way into online matches. Game code uses it through a NetworkRunner.
class Realtime {
public:
    virtual ~Realtime() = default;

    /// Begins to join, as the logged-in player, an open session with exactly these properties, or else a new one.
    virtual std::unique_ptr<RealtimeLink> Join(engine::Json properties) = 0;
};

}  // namespace strivix::platform

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "protocol/realtime.h"

struct _ENetHost;
struct _ENetPeer;

namespace strivix::protocol {

/// One end of the relay's connections, over UDP. Use it from one thread at a time.
class UdpHost {
public:
    /// Unique among the connections that exist at one time.
    using Connection = int;

    struct Address {
        std::uint32_t host = 0;
        std::uint16_t port = 0;

        /// May wait for a name server. IPv4 only.
        static std::optional<Address> Resolve(const std::string& host, int port);
        /// The host in dotted form.
        std::string HostText() const;
    };

    struct Happening {
        enum class Kind { Connected, Message, ClosedByPeer, TimedOut };

        Kind kind;
        Connection connection;
        RelayMessage message{};
    };

    /// These give null if there is no socket to be had. Port 0 picks a free one. `maxConnections` counts those that
    /// are still being made as well.
    static std::unique_ptr<UdpHost> Listen(Address address, int maxConnections);
    /// Its one connection is number 0.
    static std::unique_ptr<UdpHost> Connect(Address address);
    ~UdpHost();

    int Port() const;
    double RoundTripSeconds(Connection connection) const;
    Address RemoteAddress(Connection connection) const;
    /// How many connections one host may have, those still being made included. A further one is ignored before
    /// it is made, as though its request had been lost, and its sender tries again as it would then.
    void LimitPerHost(int connections);

    /// Also does the sending and resending. Malformed messages are dropped.
    std::optional<Happening> Poll(int waitMilliseconds = 0);
    void Send(Connection connection, const RelayMessage& message);
    void Flush();
    /// Once everything sent has arrived. Polling then reports the connection's end.
    void Close(Connection connection);
    /// At once, with a goodbye that may be lost: its place is free for the next. Polling reports nothing of it.
    void Drop(Connection connection);

private:
    explicit UdpHost(_ENetHost* host);
    _ENetPeer* Peer(Connection connection) const;

    _ENetHost* host_;
};

}  // namespace strivix::protocol

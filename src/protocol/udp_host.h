#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/realtime.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;
struct _ENetPacket;

namespace strivix::protocol {

/// One end of the relay's connections, over UDP. Use it from one thread at a time.
///
/// A listening host answers a connect request once, and again only for as many bytes as its sender has sent since:
/// until the connection is made, an address that may be forged gets back no more than it sent. A connection that is
/// not made within a few seconds is forgotten without a word. With a `Gate`, each request is weighed before the host
/// keeps anything for it.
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
        /// `LetGo`: the host dropped the connection for sending far more than its share, or for falling too far
        /// behind what was sent to it (only a host with `TrafficLimits` does).
        enum class Kind { Connected, Message, ClosedByPeer, TimedOut, LetGo };

        Kind kind;
        Connection connection;
        RelayMessage message{};
    };

    /// Decides which connect requests a listening host begins a connection for, before it keeps anything for them.
    class Gate {
    public:
        virtual ~Gate() = default;

        /// A request that no connection in the making has already made. It may first call `AbandonHandshake` to
        /// make room. If false, the request is dropped unanswered.
        virtual bool Knock(const Address& from) = 0;
        /// A connection that `Knock` let begin has been made, or given up.
        virtual void Settled(const Address& from) = 0;
    };

    /// What one connection may send and have waiting, on a listening host. A state that it sends beyond its rates
    /// (after a burst of `burstSeconds` of them) is dropped unread, and a connection that goes on sending more than
    /// twice as much, or sends a reliable message beyond them, is let go. A connection whose messages not yet delivered
    /// come to more than `maxWaitingBytes` loses its next state, or is let go at its next reliable message.
    struct TrafficLimits {
        double messagesPerSecond = 0;
        double bytesPerSecond = 0;
        double burstSeconds = 1;
        std::size_t maxWaitingBytes = 0;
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
    /// Must outlive the host.
    void Guard(Gate& gate) { gate_ = &gate; }
    /// Gives up, unanswered, the oldest connection in the making from the address `host`; false if there is none.
    bool AbandonHandshake(std::uint32_t host);
    void LimitTraffic(const TrafficLimits& limits);

    /// Also does the sending and resending. Malformed messages are dropped.
    std::optional<Happening> Poll(int waitMilliseconds = 0);
    void Send(Connection connection, const RelayMessage& message);
    void Flush();
    /// Once everything sent has arrived. Polling then reports the connection's end.
    void Close(Connection connection);
    /// At once, with a goodbye that may be lost: its place is free for the next. Polling reports nothing of it.
    void Drop(Connection connection);

private:
    /// A connect request that has not yet become a connection.
    struct Handshake {
        std::uint32_t host = 0;
        std::uint16_t port = 0;
        std::uint32_t connectId = 0;
        std::uint32_t began = 0;    ///< in the host's milliseconds
        _ENetPeer* peer = nullptr;  ///< once the host keeps one for it
        std::size_t received = 0;   ///< bytes, from its address
        std::size_t answered = 0;
        bool settled = false;  ///< the gate was told, though the host may yet keep a peer for it
    };

    struct Traffic {
        double messages = 0;
        double bytes = 0;
        double excess = 0;  ///< bytes over the limits, as a share of a burst's, forgiven at the rate allowed
        std::uint32_t refilled = 0;
        std::size_t waiting = 0;  ///< bytes sent to it that it does not have yet
    };

    explicit UdpHost(_ENetHost* host, bool listening);
    _ENetPeer* Peer(Connection connection) const;

    static int Intercept(_ENetHost* host, _ENetEvent* event);
    static void Delivered(_ENetPacket* packet);
    int Screen();
    int ScreenConnect(const unsigned char* datagram, std::size_t length, std::size_t headerBytes);
    void Heard(Handshake& handshake, std::size_t bytes);
    bool Service(_ENetEvent& event, int waitMilliseconds);
    void KeepHandshakes();
    void TendHandshakes();
    void Settle(std::list<Handshake>::iterator handshake);
    static bool Matches(const Handshake& handshake);

    enum class Verdict { Pass, Drop, LetGo };
    Verdict Admit(Connection connection, std::size_t bytes);
    void LetGo(Connection connection);

    _ENetHost* host_;
    bool listening_;
    Gate* gate_ = nullptr;
    std::list<Handshake> handshakes_;  ///< oldest first
    std::size_t unkept_ = 0;           ///< of those, how many the host has no peer for yet
    std::uint32_t lastTended_ = 0;
    std::optional<TrafficLimits> limits_;
    std::vector<Traffic> traffic_;  ///< by connection
    std::deque<Connection> letGo_;  ///< still to be reported
};

}  // namespace strivix::protocol

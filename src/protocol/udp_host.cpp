#include "protocol/udp_host.h"

#include <array>

#include <enet/enet.h>

namespace strivix::protocol {
namespace {

// States have a channel of their own, so that a lost call does not hold them up.
constexpr enet_uint8 kReliableChannel = 0;
constexpr enet_uint8 kStateChannel = 1;
constexpr size_t kChannels = 2;

constexpr enet_uint32 kDeliberate = 1;  // Travels with a goodbye; a time-out reports 0.
constexpr enet_uint32 kShortestTimeoutMs = 4000;
constexpr enet_uint32 kLongestTimeoutMs = 6000;
constexpr size_t kMaxWaitingBytes = 256 * 1024;

ENetHost* MakeHost(const ENetAddress* address, size_t connections) {
    static const bool initialised = enet_initialize() == 0;
    return initialised ? enet_host_create(address, connections, kChannels, 0, 0) : nullptr;
}

void SetTimeouts(ENetPeer* peer) {
    enet_peer_timeout(peer, 0, kShortestTimeoutMs, kLongestTimeoutMs);
}

std::optional<RelayMessage> TakeMessage(ENetPacket* packet) {
    const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> owned(packet, &enet_packet_destroy);
    return RelayMessage::Decode({reinterpret_cast<const char*>(packet->data), packet->dataLength});
}

}  // namespace

std::optional<UdpHost::Address> UdpHost::Address::Resolve(const std::string& host, int port) {
    ENetAddress address{};
    if (port < 0 || port > UINT16_MAX || enet_address_set_host(&address, host.c_str()) != 0) return std::nullopt;
    return Address{address.host, static_cast<std::uint16_t>(port)};
}

std::string UdpHost::Address::HostText() const {
    std::array<char, 16> text{};  // "255.255.255.255"
    const ENetAddress native{host, port};
    return enet_address_get_host_ip(&native, text.data(), text.size()) == 0 ? text.data() : "";
}

std::unique_ptr<UdpHost> UdpHost::Listen(Address address, int maxConnections) {
    const ENetAddress native{address.host, address.port};
    ENetHost* host = MakeHost(&native, maxConnections);
    return std::unique_ptr<UdpHost>(host != nullptr ? new UdpHost(host) : nullptr);
}

std::unique_ptr<UdpHost> UdpHost::Connect(Address address) {
    ENetHost* native = MakeHost(nullptr, 1);
    if (native == nullptr) return nullptr;
    std::unique_ptr<UdpHost> host(new UdpHost(native));
    const ENetAddress remote{address.host, address.port};
    ENetPeer* peer = enet_host_connect(native, &remote, kChannels, 0);
    if (peer == nullptr) return nullptr;
    SetTimeouts(peer);
    return host;
}

UdpHost::UdpHost(ENetHost* host) : host_(host) {
    host_->maximumPacketSize = kMaxMessageBytes;
    host_->maximumWaitingData = kMaxWaitingBytes;
}

UdpHost::~UdpHost() {
    for (size_t i = 0; i < host_->peerCount; ++i) enet_peer_disconnect_now(&host_->peers[i], kDeliberate);
    enet_host_destroy(host_);
}

ENetPeer* UdpHost::Peer(Connection connection) const {
    return &host_->peers[connection];
}

int UdpHost::Port() const {
    return host_->address.port;
}

double UdpHost::RoundTripSeconds(Connection connection) const {
    return Peer(connection)->roundTripTime / 1000.0;
}

UdpHost::Address UdpHost::RemoteAddress(Connection connection) const {
    const ENetAddress& address = Peer(connection)->address;
    return {address.host, address.port};
}

void UdpHost::LimitPerHost(int connections) {
    host_->duplicatePeers = static_cast<size_t>(connections);
}

std::optional<UdpHost::Happening> UdpHost::Poll(int waitMilliseconds) {
    using enum Happening::Kind;
    for (ENetEvent event{}; enet_host_service(host_, &event, waitMilliseconds) > 0;) {
        const auto connection = static_cast<Connection>(event.peer - host_->peers);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            SetTimeouts(event.peer);
            event.peer->packetThrottleDeceleration = 0;  // Jitter is no reason to drop states on purpose.
            return Happening{Connected, connection};
        }
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            return Happening{event.data == kDeliberate ? ClosedByPeer : TimedOut, connection};
        }
        if (auto message = TakeMessage(event.packet)) return Happening{Message, connection, std::move(*message)};
    }
    return std::nullopt;
}

void UdpHost::Send(Connection connection, const RelayMessage& message) {
    const std::string bytes = engine::ToJsonText(message);
    const bool reliable = message.IsReliable();
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (packet == nullptr) return;
    if (enet_peer_send(Peer(connection), reliable ? kReliableChannel : kStateChannel, packet) != 0) {
        enet_packet_destroy(packet);
    }
}

void UdpHost::Flush() {
    enet_host_flush(host_);
}

void UdpHost::Close(Connection connection) {
    enet_peer_disconnect_later(Peer(connection), kDeliberate);
}

void UdpHost::Drop(Connection connection) {
    enet_peer_disconnect_now(Peer(connection), kDeliberate);
}

}  // namespace strivix::protocol

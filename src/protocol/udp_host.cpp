#include "protocol/udp_host.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include <enet/enet.h>
#include <enet/time.h>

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

// A connection in the making is forgotten after a slow mobile link's round trip, with a lost message or two sent again.
constexpr enet_uint32 kHandshakeMs = 3000;
// Well within the half second after which the host would answer a connect request again by itself.
constexpr enet_uint32 kTendEveryMs = 20;
constexpr enet_uint32 kNeverMs = 10 * 60 * 1000;
// What answering a connect request sends: a header with its time, and the one command.
constexpr size_t kAnswerBytes = sizeof(ENetProtocolHeader) + sizeof(ENetProtocolVerifyConnect);

// The host whose datagrams are being received on this thread, for the callback that screens them.
thread_local UdpHost* tReceiving = nullptr;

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
    return std::unique_ptr<UdpHost>(host != nullptr ? new UdpHost(host, true) : nullptr);
}

std::unique_ptr<UdpHost> UdpHost::Connect(Address address) {
    ENetHost* native = MakeHost(nullptr, 1);
    if (native == nullptr) return nullptr;
    std::unique_ptr<UdpHost> host(new UdpHost(native, false));
    const ENetAddress remote{address.host, address.port};
    ENetPeer* peer = enet_host_connect(native, &remote, kChannels, 0);
    if (peer == nullptr) return nullptr;
    SetTimeouts(peer);
    return host;
}

UdpHost::UdpHost(ENetHost* host, bool listening) : host_(host), listening_(listening), traffic_(host->peerCount) {
    host_->maximumPacketSize = kMaxMessageBytes;
    host_->maximumWaitingData = kMaxWaitingBytes;
    if (listening_) host_->intercept = &UdpHost::Intercept;
}

UdpHost::~UdpHost() {
    for (const Handshake& handshake : handshakes_) {
        if (handshake.peer != nullptr && Matches(handshake)) enet_peer_reset(handshake.peer);  // without a word
    }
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

void UdpHost::LimitTraffic(const TrafficLimits& limits) {
    limits_ = limits;
}

std::optional<UdpHost::Happening> UdpHost::Poll(int waitMilliseconds) {
    using enum Happening::Kind;
    if (!letGo_.empty()) {
        const Connection connection = letGo_.front();
        letGo_.pop_front();
        return Happening{LetGo, connection};
    }
    for (ENetEvent event{}; Service(event, waitMilliseconds);) {
        const auto connection = static_cast<Connection>(event.peer - host_->peers);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            SetTimeouts(event.peer);
            event.peer->packetThrottleDeceleration = 0;  // Jitter is no reason to drop states on purpose.
            if (limits_) {
                const double burst = limits_->burstSeconds;
                Traffic& traffic = traffic_[connection];
                traffic.messages = burst * limits_->messagesPerSecond;
                traffic.bytes = burst * limits_->bytesPerSecond;
                traffic.excess = 0;
                traffic.refilled = host_->serviceTime;
            }
            return Happening{Connected, connection};
        }
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            return Happening{event.data == kDeliberate ? ClosedByPeer : TimedOut, connection};
        }
        Verdict verdict = limits_ ? Admit(connection, event.packet->dataLength) : Verdict::Pass;
        // A reliable message has been acknowledged by now, so its sender takes it as delivered: dropped, it would set
        // the two sides of a match apart without a word. Only a state, soon overtaken by the next, may be dropped.
        if (verdict == Verdict::Drop && (event.packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0) {
            enet_peer_disconnect_now(event.peer, kDeliberate);
            verdict = Verdict::LetGo;
        }
        if (verdict != Verdict::Pass) {
            enet_packet_destroy(event.packet);
            if (verdict == Verdict::LetGo) return Happening{LetGo, connection};
            continue;
        }
        if (auto message = TakeMessage(event.packet)) return Happening{Message, connection, std::move(*message)};
    }
    return std::nullopt;
}

bool UdpHost::Service(ENetEvent& event, int waitMilliseconds) {
    UdpHost* const outer = std::exchange(tReceiving, this);
    const int serviced = enet_host_service(host_, &event, waitMilliseconds);
    tReceiving = outer;
    if (listening_) {
        if (unkept_ > 0) KeepHandshakes();
        if (ENET_TIME_DIFFERENCE(host_->serviceTime, lastTended_) >= kTendEveryMs) TendHandshakes();
    }
    return serviced > 0;
}

// A bucket of messages and one of bytes, each refilled at its rate up to a burst's worth. What finds either empty is
// dropped before it is read, and counts as excess, which is forgiven at the rate allowed: so only a connection that
// sends more than twice its share for longer than a burst runs up more excess than a burst's, and is let go.
UdpHost::Verdict UdpHost::Admit(Connection connection, std::size_t bytes) {
    const TrafficLimits& limits = *limits_;
    Traffic& traffic = traffic_[connection];
    const double elapsed = ENET_TIME_DIFFERENCE(host_->serviceTime, traffic.refilled) / 1000.0;
    traffic.refilled = host_->serviceTime;
    traffic.messages =
        std::min(traffic.messages + elapsed * limits.messagesPerSecond, limits.burstSeconds * limits.messagesPerSecond);
    traffic.bytes =
        std::min(traffic.bytes + elapsed * limits.bytesPerSecond, limits.burstSeconds * limits.bytesPerSecond);
    traffic.excess = std::max(0.0, traffic.excess - elapsed);
    const auto size = static_cast<double>(bytes);
    if (traffic.messages >= 1 && traffic.bytes >= size) {
        traffic.messages -= 1;
        traffic.bytes -= size;
        return Verdict::Pass;
    }
    traffic.excess += std::max(1 / limits.messagesPerSecond, size / limits.bytesPerSecond);
    if (traffic.excess <= limits.burstSeconds) return Verdict::Drop;
    enet_peer_disconnect_now(Peer(connection), kDeliberate);
    return Verdict::LetGo;
}

void UdpHost::LetGo(Connection connection) {
    enet_peer_disconnect_now(Peer(connection), kDeliberate);
    letGo_.push_back(connection);
}

void UdpHost::Delivered(ENetPacket* packet) {
    *static_cast<std::size_t*>(packet->userData) -= packet->dataLength;
}

void UdpHost::Send(Connection connection, const RelayMessage& message) {
    ENetPeer* peer = Peer(connection);
    if (peer->state != ENET_PEER_STATE_CONNECTED) return;  // as the host would refuse it
    const std::string bytes = engine::ToJsonText(message);
    const bool reliable = message.IsReliable();
    if (limits_ && traffic_[connection].waiting + bytes.size() > limits_->maxWaitingBytes) {
        // A state is soon overtaken by the next; a reliable message that cannot wait means a rival that cannot
        // keep up, and is no reason to buffer more for it.
        if (reliable) LetGo(connection);
        return;
    }
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (packet == nullptr) return;
    if (limits_) {
        packet->userData = &traffic_[connection].waiting;
        packet->freeCallback = &UdpHost::Delivered;
        traffic_[connection].waiting += packet->dataLength;
    }
    if (enet_peer_send(peer, reliable ? kReliableChannel : kStateChannel, packet) != 0) enet_packet_destroy(packet);
}

int UdpHost::Intercept(ENetHost* host, ENetEvent* /*event*/) {
    return tReceiving != nullptr && tReceiving->host_ == host ? tReceiving->Screen() : 0;
}

// Sees every datagram before the host does. Returns 1 to drop it, 0 to let the host read it.
int UdpHost::Screen() {
    const unsigned char* datagram = host_->receivedData;
    const size_t length = host_->receivedDataLength;
    enet_uint16 header = 0;
    if (length < sizeof header) return 1;
    std::memcpy(&header, datagram, sizeof header);
    header = ENET_NET_TO_HOST_16(header);
    const unsigned peerId = header & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    const size_t headerBytes =
        (header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader) : sizeof header;
    if (peerId == ENET_PROTOCOL_MAXIMUM_PEER_ID) {
        // The host has no decompressor, and would drop it.
        if ((header & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0) return 1;
        return ScreenConnect(datagram, length, headerBytes);
    }
    if (peerId < host_->peerCount) {
        const ENetPeer& peer = host_->peers[peerId];
        if (peer.data != nullptr && peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT &&
            peer.address.host == host_->receivedAddress.host && peer.address.port == host_->receivedAddress.port) {
            Heard(*static_cast<Handshake*>(peer.data), length);
        }
    }
    return 0;
}

int UdpHost::ScreenConnect(const unsigned char* datagram, std::size_t length, std::size_t headerBytes) {
    ENetProtocolConnect connect{};
    if (length < headerBytes + sizeof connect) return 1;
    std::memcpy(&connect, datagram + headerBytes, sizeof connect);
    // Only a connect request may come from who has no connection.
    if ((connect.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return 1;
    const ENetAddress& from = host_->receivedAddress;
    for (Handshake& handshake : handshakes_) {
        if (handshake.host == from.host && handshake.port == from.port && handshake.connectId == connect.connectID) {
            // Sent again. Once its peer has been given up or taken by another, the host would keep a new peer for
            // it that nothing here tends; it is asked for again with a new connect request.
            if (handshake.peer != nullptr && !Matches(handshake)) return 1;
            Heard(handshake, length);  // the host ignores it as it stands, but it pays for an answer
            return 0;
        }
    }
    if (gate_ != nullptr && !gate_->Knock({from.host, from.port})) return 1;
    handshakes_.push_back({.host = from.host,
                           .port = from.port,
                           .connectId = connect.connectID,
                           .began = host_->serviceTime,
                           .received = length});
    ++unkept_;
    return 0;
}

bool UdpHost::Matches(const Handshake& handshake) {
    const ENetPeer& peer = *handshake.peer;
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT && peer.address.host == handshake.host &&
           peer.address.port == handshake.port && peer.connectID == handshake.connectId;
}

// Once its sender has sent as much again as the answers so far, it may have another: the last may have been lost.
void UdpHost::Heard(Handshake& handshake, std::size_t bytes) {
    handshake.received += bytes;
    if (handshake.peer == nullptr || !Matches(handshake) || handshake.received < handshake.answered + kAnswerBytes) {
        return;
    }
    ENetPeer& peer = *handshake.peer;
    for (ENetListIterator sent = enet_list_begin(&peer.sentReliableCommands);
         sent != enet_list_end(&peer.sentReliableCommands); sent = enet_list_next(sent)) {
        reinterpret_cast<ENetOutgoingCommand*>(sent)->roundTripTimeout = 0;
    }
    peer.nextTimeout = host_->serviceTime;
    handshake.answered += kAnswerBytes;
}

// Finds the peers that the host has just kept for connect requests; the host answered each once as it kept it.
void UdpHost::KeepHandshakes() {
    for (size_t i = 0; i < host_->peerCount && unkept_ > 0; ++i) {
        ENetPeer& peer = host_->peers[i];
        if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) continue;
        if (peer.data != nullptr && Matches(*static_cast<Handshake*>(peer.data))) continue;
        const auto kept = std::find_if(handshakes_.rbegin(), handshakes_.rend(), [&](const Handshake& handshake) {
            return handshake.peer == nullptr && handshake.host == peer.address.host &&
                   handshake.port == peer.address.port && handshake.connectId == peer.connectID;
        });
        if (kept == handshakes_.rend()) continue;
        kept->peer = &peer;
        kept->answered = kAnswerBytes;
        peer.data = &*kept;
        --unkept_;
        if (kept->settled) {
            enet_peer_reset(&peer);
            Settle(std::prev(kept.base()));
        }
    }
    // The rest the host refused, as malformed or from an address that holds too many connections.
    for (auto handshake = handshakes_.begin(); unkept_ > 0 && handshake != handshakes_.end();) {
        const auto next = std::next(handshake);
        if (handshake->peer == nullptr) Settle(handshake);
        handshake = next;
    }
    TendHandshakes();
}

// Forgets the handshakes that are over, gives up those that took too long, and keeps the host from answering the
// rest again by itself.
void UdpHost::TendHandshakes() {
    lastTended_ = host_->serviceTime;
    for (auto handshake = handshakes_.begin(); handshake != handshakes_.end();) {
        const auto next = std::next(handshake);
        if (handshake->peer == nullptr) {
        } else if (!Matches(*handshake)) {
            Settle(handshake);  // made, or ended by its sender
        } else if (ENET_TIME_DIFFERENCE(host_->serviceTime, handshake->began) >= kHandshakeMs) {
            enet_peer_reset(handshake->peer);
            Settle(handshake);
        } else {
            ENetPeer& peer = *handshake->peer;
            for (ENetListIterator sent = enet_list_begin(&peer.sentReliableCommands);
                 sent != enet_list_end(&peer.sentReliableCommands); sent = enet_list_next(sent)) {
                reinterpret_cast<ENetOutgoingCommand*>(sent)->roundTripTimeout = kNeverMs;
            }
            if (!enet_list_empty(&peer.sentReliableCommands)) peer.nextTimeout = host_->serviceTime + kNeverMs;
        }
        handshake = next;
    }
    if (unkept_ > 0) return;
    // No peer waits on its acknowledgement unless a handshake here owns it, and is given up in time.
    for (size_t i = 0; i < host_->peerCount; ++i) {
        ENetPeer& peer = host_->peers[i];
        if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) continue;
        const auto* owner = static_cast<const Handshake*>(peer.data);
        if (owner != nullptr && owner->peer == &peer && Matches(*owner)) continue;
        peer.data = nullptr;
        enet_peer_reset(&peer);
    }
}

void UdpHost::Settle(std::list<Handshake>::iterator handshake) {
    if (handshake->peer == nullptr) {
        --unkept_;
    } else if (handshake->peer->data == &*handshake) {
        handshake->peer->data = nullptr;
    }
    if (!handshake->settled && gate_ != nullptr) gate_->Settled({handshake->host, handshake->port});
    handshakes_.erase(handshake);
}

bool UdpHost::AbandonHandshake(std::uint32_t host) {
    const auto oldest = std::ranges::find_if(
        handshakes_, [&](const Handshake& handshake) { return handshake.host == host && !handshake.settled; });
    if (oldest == handshakes_.end()) return false;
    if (oldest->peer == nullptr) {
        // The host is about to keep a peer for it, which is then given up at once.
        oldest->settled = true;
        if (gate_ != nullptr) gate_->Settled({oldest->host, oldest->port});
        return true;
    }
    if (Matches(*oldest)) enet_peer_reset(oldest->peer);
    Settle(oldest);
    return true;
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

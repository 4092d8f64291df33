// The relay's socket, tried as an attacker's programs would: they speak ENet, or bare UDP, themselves.
#include <arpa/inet.h>
#include <enet/enet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "engine/core/files.h"
#include "engine/json/json.h"
#include "platform/client/http_connection.h"
#include "processes/server_process.h"
#include "protocol/realtime.h"
#include "support/service_caller.h"

namespace strivix {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using protocol::RelayMessage;
using Kind = RelayMessage::Kind;

int Milliseconds() {
    static const Clock::time_point epoch = Clock::now();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - epoch).count());
}

/// A UDP socket of its own, on a loopback address.
class BareSocket {
public:
    explicit BareSocket(const std::string& source) : socket_(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0)) {
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, source.c_str(), &local.sin_addr);
        if (socket_ < 0 || bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
            throw std::runtime_error("no socket on " + source);
        }
    }
    ~BareSocket() { close(socket_); }
    BareSocket(const BareSocket&) = delete;
    BareSocket& operator=(const BareSocket&) = delete;

    void SendTo(int port, const std::string& bytes) const {
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        sendto(socket_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

    /// The bytes that arrive within `wait`; with no wait, those that have arrived.
    std::size_t Receive(std::chrono::milliseconds wait) const {
        std::size_t bytes = 0;
        const auto deadline = Clock::now() + wait;
        do {
            pollfd ready{.fd = socket_, .events = POLLIN};
            poll(&ready, 1, wait.count() > 0 ? 5 : 0);
            std::array<char, 2048> datagram{};
            for (ssize_t got = 0; (got = recv(socket_, datagram.data(), datagram.size(), 0)) > 0;) bytes += got;
        } while (Clock::now() < deadline);
        return bytes;
    }

    /// The datagrams that arrive within `wait`.
    std::vector<std::string> Datagrams(std::chrono::milliseconds wait) const {
        std::vector<std::string> datagrams;
        for (const auto deadline = Clock::now() + wait; Clock::now() < deadline;) {
            pollfd ready{.fd = socket_, .events = POLLIN};
            poll(&ready, 1, 5);
            std::array<char, 2048> datagram{};
            for (ssize_t got = 0; (got = recv(socket_, datagram.data(), datagram.size(), 0)) > 0;) {
                datagrams.emplace_back(datagram.data(), static_cast<std::size_t>(got));
            }
        }
        return datagrams;
    }

private:
    int socket_;
};

/// An ENet connect request as ENet sends it: 52 bytes.
std::string ConnectRequest(std::uint32_t connectId) {
    std::string bytes;
    const auto put = [&](std::uint64_t value, int size) {
        for (int i = size - 1; i >= 0; --i) bytes += static_cast<char>(value >> (8 * i));
    };
    put(0x8FFF, 2), put(1, 2);                      // no peer yet, with the time sent
    put(0x82, 1), put(0xFF, 1), put(1, 2);          // connect, to be acknowledged
    put(0, 2), put(0xFF, 1), put(0xFF, 1);          // the sender's peer and sessions
    put(1392, 4), put(32768, 4), put(2, 4);         // MTU, window, channels
    put(0, 4), put(0, 4), put(5000, 4), put(2, 4);  // bandwidths and throttle
    put(2, 4), put(connectId, 4), put(0, 4);
    return bytes;
}

/// An ENet disconnect from the peer that a connect request's answer named, in the session it gave.
std::string DisconnectFrom(const std::string& answer) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(answer.at(at)); };
    const unsigned peer = (byte(8) << 8U) | byte(9);
    const unsigned session = byte(11);
    std::string bytes;
    bytes += static_cast<char>(((peer | (session << 12U)) >> 8U) & 0xFFU);
    bytes += static_cast<char>(peer & 0xFFU);
    bytes += std::string{'\x04', '\xFF', '\0', '\0', '\0', '\0', '\0', '\0'};  // disconnect, unsequenced
    return bytes;
}

/// The connect id that a connect request's answer repeats, with the peer it kept.
std::uint32_t AnsweredConnectId(const std::string& answer) {
    std::uint32_t id = 0;
    for (std::size_t i = 44; i < 48 && i < answer.size(); ++i) id = (id << 8U) | static_cast<unsigned char>(answer[i]);
    return id;
}

/// A player at the relay that speaks ENet itself, as any client may. It shows its ticket, spawns an object once
/// seated, and counts what its rival sends it and how late that arrives.
class RelayPlayer {
public:
    RelayPlayer(int port, const std::string& source, std::string ticket, engine::Json properties)
        : ticket_(std::move(ticket)), properties_(std::move(properties)) {
        ENetAddress local{}, relay{};
        enet_address_set_host(&local, source.c_str());
        enet_address_set_host(&relay, "127.0.0.1");
        relay.port = static_cast<enet_uint16>(port);
        host_ = enet_host_create(&local, 1, 2, 0, 0);
        peer_ = host_ != nullptr ? enet_host_connect(host_, &relay, 2, 0) : nullptr;
        if (peer_ == nullptr) throw std::runtime_error("no ENet host on " + source);
        enet_peer_timeout(peer_, 0, 4000, 6000);
    }
    ~RelayPlayer() { enet_host_destroy(host_); }
    RelayPlayer(const RelayPlayer&) = delete;
    RelayPlayer& operator=(const RelayPlayer&) = delete;

    void Serve(int waitMilliseconds = 0) {
        for (ENetEvent event{}; !gone_ && enet_host_service(host_, &event, waitMilliseconds) > 0;) {
            waitMilliseconds = 0;
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                Send({.kind = Kind::Join, .name = ticket_, .data = properties_});
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                gone_ = true;
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                const std::size_t size = event.packet->dataLength;
                const auto message =
                    RelayMessage::Decode({reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
                enet_packet_destroy(event.packet);
                if (message) Take(*message, size);
            }
        }
    }

    /// Seated, with its object spawned and its rival there.
    bool Playing() const { return object_ != 0 && rivalHere_; }
    bool Gone() const { return gone_; }

    /// From its object, stamped with when it was sent.
    void Send(Kind kind, engine::Json data, bool reliable) {
        Send({.kind = kind, .object = object_, .tick = Milliseconds(), .data = std::move(data)}, reliable);
        ++sent;
    }
    void Flush() { enet_host_flush(host_); }

    int sent = 0;
    int received = 0;           ///< states and calls from its rival
    std::vector<int> lateness;  ///< of each, in milliseconds
    std::size_t receivedBytes = 0;

private:
    void Send(const RelayMessage& message, bool reliable = true) {
        const std::string bytes = engine::ToJsonText(message);
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        if (enet_peer_send(peer_, reliable ? 0 : 1, packet) != 0) enet_packet_destroy(packet);
    }

    void Take(const RelayMessage& message, std::size_t size) {
        if (message.kind == Kind::Joined) {
            player_ = message.player;
            object_ = player_ * protocol::kObjectsPerPlayer + 1;
            Send({.kind = Kind::Spawn, .object = object_, .name = "Ball", .data = engine::Json::Object{}});
        } else if (message.kind == Kind::PlayerJoined && message.player != player_) {
            rivalHere_ = true;
        } else if (message.kind == Kind::State || message.kind == Kind::Call) {
            ++received;
            receivedBytes += size;
            lateness.push_back(Milliseconds() - message.tick);
        }
    }

    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    std::string ticket_;
    engine::Json properties_;
    int player_ = 0, object_ = 0;
    bool rivalHere_ = false, gone_ = false;
};

class RelaySocketTest : public testing::Test {
protected:
    RelaySocketTest() { enet_initialize(); }

    std::string Ticket() {
        return ServiceCaller::LoggedIn(http_, fmt::format("relay-player-{}", ++players_))
            .Call(protocol::GetRelayTicket{})
            .ticket;
    }

    int RelayPort() {
        if (relayPort_ == 0) {
            relayPort_ = ServiceCaller::LoggedIn(http_, "relay-porter").Call(protocol::GetRelayTicket{}).port;
        }
        return relayPort_;
    }

    const engine::TemporaryFolder folder_;
    ServerProcess server_{{"--data", folder_.Location()}};
    platform::HttpConnection http_{{server_.Url()}};
    int players_ = 0;
    int relayPort_ = 0;
};

// ENet answers a connect request again and again until it is acknowledged, and an address that may be forged would
// have had six answers, 288 bytes, for its 52. Until a connection is made, its address gets no more than it sent: one
// answer for each request, so that a client whose answer was lost still gets another when it asks again.
TEST_F(RelaySocketTest, AConnectRequestThatIsNeverAcknowledgedDrawsNoMoreBytesThanItSent) {
    for (const int requests : {1, 3}) {
        const BareSocket stranger(fmt::format("127.0.14.{}", requests));
        const std::string request = ConnectRequest(0x5eed0000 + requests);
        std::size_t answered = 0;
        for (int i = 0; i < requests; ++i) {
            stranger.SendTo(RelayPort(), request);
            answered += stranger.Receive(700ms);
        }
        answered += stranger.Receive(1500ms);  // past the answers that ENet would have sent again by itself
        EXPECT_LE(answered, requests * request.size()) << requests << " requests";
        EXPECT_GT(answered, (requests - 1) * request.size()) << "each request is answered, " << requests;
    }
}

// A connect request sent again once its peer had been ended went to the host unscreened: the host kept a new peer for
// it in the place of the first request's, which nothing then tended, so that it was answered six times over fifteen
// seconds, 384 bytes for 172.
TEST_F(RelaySocketTest, AConnectRequestSentAgainAfterItsPeerEndedDrawsNoMoreBytesThanItSent) {
    const BareSocket stranger("127.0.15.1");
    const std::string first = ConnectRequest(0x1111), second = ConnectRequest(0x2222);
    stranger.SendTo(RelayPort(), first);
    stranger.SendTo(RelayPort(), second);
    std::size_t sent = first.size() + second.size(), answered = 0;
    std::vector<std::string> answers;
    for (const std::string& datagram : stranger.Datagrams(300ms)) {
        answered += datagram.size();
        if (datagram.size() >= 48 && (datagram[4] & 0x0F) == 3) answers.push_back(datagram);  // verify connect
    }
    ASSERT_EQ(answers.size(), 2U);
    std::ranges::sort(answers, {}, AnsweredConnectId);
    for (const std::string& answer : answers) {
        const std::string disconnect = DisconnectFrom(answer);
        stranger.SendTo(RelayPort(), disconnect);
        sent += disconnect.size();
    }
    stranger.SendTo(RelayPort(), second);
    sent += second.size();
    answered += stranger.Receive(6s);
    const std::size_t late = stranger.Receive(10s);  // long after any handshake here would have been given up
    EXPECT_LE(answered + late, sent);
    EXPECT_EQ(late, 0U) << "the relay still answers a connect request that nobody acknowledged";
}

// Connect requests that are never acknowledged, from forty addresses at 64 a second each, took every one of ENet's
// places while each waited fifteen seconds for its acknowledgement. They are shared out by address before ENet keeps
// anything for them, and a connection that is not made is soon forgotten.
TEST_F(RelaySocketTest, SixPairsBeginAMatchBesideFortyAddressesOfUnacknowledgedConnectRequests) {
    constexpr int kAddresses = 40, kPerSecondEach = 64, kPairs = 6;
    std::vector<std::string> tickets;
    for (int i = 0; i < 2 * kPairs; ++i) tickets.push_back(Ticket());
    const int port = RelayPort();
    std::jthread flood([&](const std::stop_token& stop) {
        std::vector<std::unique_ptr<BareSocket>> sockets;
        for (int i = 0; i < kAddresses; ++i)
            sockets.push_back(std::make_unique<BareSocket>(fmt::format("127.0.15.{}", i + 1)));
        std::mt19937 random(std::random_device{}());
        while (!stop.stop_requested()) {
            for (const auto& socket : sockets) {
                for (int i = 0; i < kPerSecondEach / 8; ++i) socket->SendTo(port, ConnectRequest(random()));
                socket->Receive(0ms);
            }
            std::this_thread::sleep_for(125ms);
        }
    });
    std::this_thread::sleep_for(3s);  // more than ENet's places' worth of requests

    std::vector<std::unique_ptr<RelayPlayer>> players;
    for (int i = 0; i < 2 * kPairs; ++i) {
        players.push_back(std::make_unique<RelayPlayer>(port, fmt::format("127.0.16.{}", i + 1), tickets[i],
                                                        engine::Json::Object{{"mode", "pairs"}}));
    }
    const auto playing = [&] { return std::ranges::count_if(players, [](const auto& p) { return p->Playing(); }); };
    for (const auto deadline = Clock::now() + 6s; playing() < 2 * kPairs && Clock::now() < deadline;) {
        for (const auto& player : players) player->Serve(1);
    }
    EXPECT_EQ(playing(), 2 * kPairs) << "players in a match beside the flood";
}

// A player that sent its rival twenty thousand messages a second had them all passed on, and four of them held up
// the messages of every other match. What a player may send is what a match needs, a few times over: beyond that its
// states are dropped unread, and a player that goes on sending more than twice that, or sends a reliable message
// beyond it, is let go. What waits for a rival that cannot keep up is bounded, and such a rival is let go rather than
// buffered for.
TEST_F(RelaySocketTest, TwoPlayersKeepTheirPaceBesideFourFloods) {
    struct Flood {
        const char* what;
        int callsEachTurn;  // a turn is a little over 5 ms
        std::size_t callBytes;
        bool rivalReads;
        bool reliably =
            false;  // calls that ENet acknowledges, which the relay cannot drop without setting a match apart
    };
    for (const Flood& kind : {Flood{"flat out", 64, 1100, true}, Flood{"at nearly twice what is allowed", 1, 950, true},
                              Flood{"flat out at a rival that never reads", 64, 1100, false},
                              Flood{"reliably, at nearly twice what is allowed", 1, 950, true, true}}) {
        SCOPED_TRACE(kind.what);
        std::vector<std::unique_ptr<RelayPlayer>> sinks, floods;
        const int port = RelayPort();
        for (int i = 0; i < 4; ++i) {
            const engine::Json properties = engine::Json::Object{{"flood", fmt::format("{}-{}", kind.what, i)}};
            sinks.push_back(
                std::make_unique<RelayPlayer>(port, fmt::format("127.0.17.{}", i + 1), Ticket(), properties));
            floods.push_back(
                std::make_unique<RelayPlayer>(port, fmt::format("127.0.18.{}", i + 1), Ticket(), properties));
        }
        const engine::Json honest = engine::Json::Object{{"honest", kind.what}};
        RelayPlayer ana(port, "127.0.19.1", Ticket(), honest), ben(port, "127.0.19.2", Ticket(), honest);
        const std::size_t memoryBefore = server_.MemoryInUse().resident;

        std::atomic<bool> flooding = false;
        std::jthread flooders([&](const std::stop_token& stop) {
            const std::string filler(kind.callBytes, 'x');
            while (!stop.stop_requested()) {
                for (const auto& sink : sinks) {
                    if (kind.rivalReads || !sink->Playing()) sink->Serve();
                }
                for (const auto& flood : floods) {
                    flood->Serve();
                    if (!flood->Playing() || flood->Gone()) continue;
                    for (int i = 0; i < kind.callsEachTurn; ++i) flood->Send(Kind::Call, filler, kind.reliably);
                    flood->Flush();
                }
                flooding = std::ranges::all_of(floods, [](const auto& flood) { return flood->Playing(); });
                std::this_thread::sleep_for(5ms);
            }
        });
        for (const auto deadline = Clock::now() + 10s; !flooding && Clock::now() < deadline;) {
            std::this_thread::sleep_for(10ms);
        }
        ASSERT_TRUE(flooding) << "the floods began";
        const Clock::time_point floodBegan = Clock::now();

        for (const auto deadline = Clock::now() + 6s; !(ana.Playing() && ben.Playing()) && Clock::now() < deadline;) {
            ana.Serve(1), ben.Serve(1);
        }
        ASSERT_TRUE(ana.Playing() && ben.Playing());
        // 30 states and 10 calls a second each, for four seconds.
        const Clock::time_point start = Clock::now();
        for (int frame = 0; Clock::now() < start + 4s; ++frame) {
            for (RelayPlayer* player : {&ana, &ben}) {
                player->Send(Kind::State, engine::Json::Object{{"p", engine::Json::Array{1.5, 2.5, 0.0}}}, false);
                if (frame % 3 == 0) player->Send(Kind::Call, engine::Json::Array{"Ball", "Kick", 1}, true);
                player->Flush();
            }
            for (const auto next = start + frame * 33ms + 33ms; Clock::now() < next;) ana.Serve(1), ben.Serve(1);
        }
        for (const auto until = Clock::now() + 200ms; Clock::now() < until;) ana.Serve(1), ben.Serve(1);
        flooders.request_stop();
        flooders.join();
        const double floodSeconds = std::chrono::duration<double>(Clock::now() - floodBegan).count();

        for (auto [from, to] : {std::pair{&ana, &ben}, std::pair{&ben, &ana}}) {
            EXPECT_GE(to->received * 10, from->sent * 9) << to->received << " of " << from->sent;
            std::ranges::sort(to->lateness);
            ASSERT_FALSE(to->lateness.empty()) << "nothing arrived";
            EXPECT_LE(to->lateness[to->lateness.size() * 99 / 100], 50) << "ms, 99 in 100";
        }
        // A few times what a match needs; a flood once passed on 23 MB a second.
        const double allowed = 112 * 1024 * (1 + floodSeconds);
        std::size_t mostPassedOn = 0;
        for (const auto& sink : sinks) {
            EXPECT_LT(sink->receivedBytes, allowed) << "bytes passed on to a flood's rival";
            mostPassedOn = std::max(mostPassedOn, sink->receivedBytes);
        }
        if (kind.reliably) {
            for (const auto& flood : floods) EXPECT_TRUE(flood->Gone()) << "a reliable flood was let go";
        }
        std::cout << kind.what << ": " << ben.received << " of " << ana.sent << " and " << ana.received << " of "
                  << ben.sent << " received, 99 in 100 within " << ben.lateness[ben.lateness.size() * 99 / 100]
                  << " ms; at most " << mostPassedOn << " bytes passed on to a flood's rival in " << floodSeconds
                  << " s; the relay at " << memoryBefore / 1024 / 1024 << " MiB before, "
                  << server_.MemoryInUse().resident / 1024 / 1024 << " MiB after\n";
        if (!kSanitized) {
            EXPECT_LT(server_.MemoryInUse().resident, memoryBefore + 32 * 1024 * 1024) << "bytes the relay holds";
        }
    }
}

}  // namespace
}  // namespace strivix

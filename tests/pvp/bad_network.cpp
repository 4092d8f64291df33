/*
 * A single thread takes in datagrams, drops some by chance, and queues the rest in underWay_ by
 * the time they are due. Each client gets its own socket towards the target, so the socket on
 * which a reply arrives tells whom it is for. The map, the queue and the random generator belong
 * to that thread alone; the target port and the loss count are atomic because callers use them
 * too.
 */
#include "pvp/bad_network.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace strivix {
namespace {

// No real client has port 0, so it can mark the front.
constexpr int kNoClient = 0;

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

int OpenSocket() {
    // Non-blocking, so that Take ends once nothing is waiting.
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_in any = Loopback(0);
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0)
        throw std::runtime_error("no free port");
    return descriptor;
}

int PortOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

}  // namespace

BadNetwork::BadNetwork(Conditions conditions) : conditions_(conditions), front_(OpenSocket()), port_(PortOf(front_)) {
    thread_ = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            Receive();
            SendDue();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

BadNetwork::~BadNetwork() {
    // Assigning an empty jthread stops and joins the old one, so no socket is closed while still
    // in use.
    thread_ = {};
    close(front_);
    for (const auto& [client, socket] : socketsByClient_) close(socket);
}

void BadNetwork::Receive() {
    Take(front_, kNoClient);
    // Only the front adds clients, so the map does not change during this loop.
    for (const auto& [client, socket] : socketsByClient_) Take(socket, client);
}

/// What comes in at the front goes to the target, and what comes in on a client's socket goes back to that client.
void BadNetwork::Take(int socket, int clientPort) {
    std::array<char, 2048> buffer{};
    sockaddr_in from{};
    socklen_t size = sizeof from;
    for (ssize_t length = 0; (length = recvfrom(socket, buffer.data(), buffer.size(), 0,
                                                reinterpret_cast<sockaddr*>(&from), &size)) >= 0;) {
        if (std::bernoulli_distribution(conditions_.loss)(random_)) {
            ++lost_;
            continue;
        }
        if (clientPort == kNoClient && targetPort_ == 0) continue;
        // Set up for the way back, from the front to the client; the way in replaces both socket
        // and port.
        Datagram datagram{front_, clientPort, std::string(buffer.data(), length)};
        if (clientPort == kNoClient) {
            const auto [entry, isNew] = socketsByClient_.try_emplace(ntohs(from.sin_port));
            if (isNew) entry->second = OpenSocket();
            datagram.socket = entry->second;
            datagram.toPort = targetPort_;
        }
        std::uniform_int_distribution jitter(-conditions_.jitterMilliseconds, conditions_.jitterMilliseconds);
        // A round trip of 150 with a jitter of 20 gives 55 to 95 ms each way, so a later datagram
        // can overtake an earlier one.
        const std::chrono::milliseconds delay(conditions_.roundTripMilliseconds / 2 + jitter(random_));
        underWay_.emplace(Clock::now() + delay, std::move(datagram));
    }
}

void BadNetwork::SendDue() {
    // The earliest comes first, so the loop can stop at the first that is not yet due.
    while (!underWay_.empty() && underWay_.begin()->first <= Clock::now()) {
        const Datagram datagram = std::move(underWay_.extract(underWay_.begin()).mapped());
        const sockaddr_in to = Loopback(datagram.toPort);
        sendto(datagram.socket, datagram.bytes.data(), datagram.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to),
               sizeof to);
    }
}

}  // namespace strivix

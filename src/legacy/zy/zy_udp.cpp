#include "legacy/zy/zy_udp.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <future>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/description.h"

namespace strivix {
namespace {

std::string SocketError(std::string_view what) {
    return fmt::format("{}: {}", what, std::strerror(errno));
}

std::optional<sockaddr_in> Resolve(const std::string& address, int port) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return std::nullopt;
    sockaddr_in result = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    result.sin_port = htons(static_cast<std::uint16_t>(port));
    return result;
}

/// What ends the worker that runs on this thread. Each worker keeps the token that it was started with, so that a
/// worker that Close let go on (from its own handler) ends, however soon the endpoint opens again.
thread_local std::stop_token workerStop;
/// When the worker last woke, by the game's clock: its next poll is a read interval after it.
thread_local double workerWoke = 0;
/// Told once the worker first sleeps, so that Open returns with the clock counting it among its sleepers.
thread_local std::function<void()> workerAsleep;

UdpEndPoint EndPointOf(const sockaddr_in& address) {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
    return {text.data(), ntohs(address.sin_port)};
}

}  // namespace

ENGINE_COMPONENT(ZyUdpClient);
ENGINE_COMPONENT(ZyUdpServer);

// ---- The worker

void ZyThread::Open() {
    if (m_IsThreadOpen) return;
    m_IsThreadOpen = true;
    closing = std::stop_source();
    auto asleep = std::make_shared<std::promise<void>>();
    std::future<void> started = asleep->get_future();
    try {
        // The first poll counts from the open, however late the worker starts.
        m_Thread = std::thread([this, stop = closing.get_token(), opened = engine::Clock::Current().Seconds(),
                                asleep = std::move(asleep)] {
            workerStop = stop;
            workerWoke = opened;
            workerAsleep = [asleep] { asleep->set_value(); };
            // A failure on the worker ends the worker, never the game.
            try {
                ThreadBehaviour();
            } catch (const std::exception& error) {
                LogWarning("The worker ended: {}", error.what());
            } catch (...) {
                LogWarning("The worker ended");
            }
        });
    } catch (const std::exception& error) {
        m_IsThreadOpen = false;
        return LogError("Error 3: {}", error.what());
    }
    // However long the machine takes to start the thread: a worker sleeps before anything else, and one that ends
    // first breaks the promise, which ends the wait as well.
    started.wait();
}

void ZyThread::Close() {
    if (!m_IsThreadOpen && !m_Thread.joinable()) return;
    m_IsThreadOpen = false;
    closing.request_stop();
    if (m_Thread.joinable()) {
        if (m_Thread.get_id() == std::this_thread::get_id()) {
            // Asked by the worker's own handler: it ends as soon as the handler returns, and whatever the handler
            // does until then is no longer a turn of the game's clock.
            m_Thread.detach();
            engine::Clock::EndTurn();
        } else {
            m_Thread.join();
        }
    }
    LogInfo("Ended Serial Loop Thread!");
}

bool ZyThread::Sleep(int milliseconds) {
    const engine::Clock& clock = engine::Clock::Current();
    const bool woken =
        clock.SleepUntil(workerWoke + milliseconds / 1000.0, workerStop, std::exchange(workerAsleep, {}));
    workerWoke = clock.Seconds();
    return woken && !workerStop.stop_requested();
}

// ---- Both ends

void ZyUdpBase::Describe(Description& description) {
    ENGINE_FIELDS(description, m_ReadInterval, m_Port);
}

void ZyUdpBase::SetDataReceived(DataReceivedHandler handler) {
    const std::scoped_lock lock(handlerMutex);
    DataReceived = std::move(handler);
}

void ZyUdpBase::Close() {
    ZyThread::Close();
    if (m_Client >= 0) {
        ::close(m_Client);
        m_Client = -1;
    }
    m_UdpStarted = false;
}

void ZyUdpBase::ThreadBehaviour() {
    std::vector<std::uint8_t> buffer(65536);
    while (Sleep(m_ReadInterval)) {
        sockaddr_in sender{};
        socklen_t senderSize = sizeof(sender);
        const ssize_t size = recvfrom(m_Client, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                      reinterpret_cast<sockaddr*>(&sender), &senderSize);
        if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (size < 0) {
            LogInfo("SocketException:{}", SocketError("recvfrom"));
            return;
        }
        const std::scoped_lock lock(handlerMutex);
        if (DataReceived && !workerStop.stop_requested()) {
            DataReceived(EndPointOf(sender), std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + size));
        }
    }
}

std::vector<std::uint8_t> ZyUdpBase::AsciiBytes(const std::string& message) {
    std::vector<std::uint8_t> bytes;
    for (const char32_t character : ToCodePoints(message)) {
        bytes.push_back(character < 128 ? static_cast<std::uint8_t>(character) : '?');
    }
    return bytes;
}

// ---- Client

bool ZyUdpClient::Open(const std::string& ipAddress, int port) {
    Close();
    m_Port = port;
    const std::optional<sockaddr_in> host = Resolve(ipAddress, port);
    if (!host) {
        LogError("Error 3: no such host {}", ipAddress);
        return false;
    }
    m_Client = socket(AF_INET, SOCK_DGRAM, 0);
    if (m_Client < 0 || connect(m_Client, reinterpret_cast<const sockaddr*>(&*host), sizeof(*host)) != 0) {
        LogError("Error 3: {}", SocketError("connect"));
        Close();
        return false;
    }
    ZyThread::Open();
    m_UdpStarted = true;
    return true;
}

void ZyUdpClient::Send(const std::string& message) {
    Send(AsciiBytes(message));
}

void ZyUdpClient::Send(const std::vector<std::uint8_t>& datagram) {
    if (m_Client < 0) return LogWarning("Nothing is open to send on");
    if (::send(m_Client, datagram.data(), datagram.size(), 0) < 0) LogWarning("{}", SocketError("send"));
}

// ---- Server

void ZyUdpServer::Open() {
    Open(UdpEndPoint{"0.0.0.0", m_Port});
}

bool ZyUdpServer::Open(const UdpEndPoint& endPoint) {
    Close();
    m_ListenOn = endPoint;
    const std::optional<sockaddr_in> local = Resolve(endPoint.address, endPoint.port);
    m_Client = local ? socket(AF_INET, SOCK_DGRAM, 0) : -1;
    if (m_Client < 0 || bind(m_Client, reinterpret_cast<const sockaddr*>(&*local), sizeof(*local)) != 0) {
        LogError("Error 3: {}", SocketError("bind"));
        Close();
        return false;
    }
    sockaddr_in bound{};
    socklen_t boundSize = sizeof(bound);
    if (endPoint.port == 0 && getsockname(m_Client, reinterpret_cast<sockaddr*>(&bound), &boundSize) == 0) {
        m_Port = m_ListenOn.port = ntohs(bound.sin_port);
    }
    ZyThread::Open();
    m_UdpStarted = true;
    return true;
}

void ZyUdpServer::Send(const std::string& message, const UdpEndPoint& endpoint) {
    Send(AsciiBytes(message), endpoint);
}

void ZyUdpServer::Send(const std::vector<std::uint8_t>& datagram, const UdpEndPoint& endpoint) {
    LogInfo("{}", datagram.size());
    const std::optional<sockaddr_in> to = Resolve(endpoint.address, endpoint.port);
    if (m_Client < 0 || !to) return LogWarning("Nothing is open to send on");
    if (sendto(m_Client, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&*to), sizeof(*to)) <
        0) {
        LogWarning("{}", SocketError("sendto"));
    }
}

}  // namespace strivix

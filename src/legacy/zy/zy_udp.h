#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "app/common.h"

namespace strivix {

/// A component that runs a worker thread of its own. Close ends the worker before it returns, also when the
/// component is destroyed.
class ZyThread : public Component {
public:
    /// A component that never became active is destroyed without OnDestroy, and must not leave its worker running.
    ~ZyThread() override { ZyThread::Close(); }

    bool IsThreadOpen() const { return m_IsThreadOpen; }

    virtual void Open();
    virtual void Close();

protected:
    /// The worker's body. It ends when `Sleep` answers false.
    virtual void ThreadBehaviour() = 0;
    /// Waits on the worker for that much of the game's time since it last woke (or since Open), and answers false
    /// at once when Close has been asked for this worker. On the driver's virtual clock, which keeps step with its
    /// sleepers, the worker so polls as often as the game's time says, however fast the machine runs the game.
    bool Sleep(int milliseconds);

    void OnDestroy() override { Close(); }

private:
    std::thread m_Thread;
    std::atomic<bool> m_IsThreadOpen = false;
    /// A new one for each worker, which takes its token as it starts; Close asks it to stop.
    std::stop_source closing;
};

/// Where a datagram came from, or goes.
struct UdpEndPoint {
    std::string address;  ///< Dotted IPv4; "0.0.0.0" for every local address.
    int port = 0;
};

/// A UDP socket that the worker polls, handing each datagram to `DataReceived` on the worker thread: one datagram a
/// poll, every `m_ReadInterval` milliseconds.
class ZyUdpBase : public ZyThread {
public:
    using DataReceivedHandler = std::function<void(const UdpEndPoint& sender, const std::vector<std::uint8_t>& data)>;

    /// Ends the worker while the socket and the handler are still there.
    ~ZyUdpBase() override { ZyUdpBase::Close(); }

    void Describe(Description& description) override;
    /// Also what opening again does first: the worker and the socket of before go, so that neither the old socket nor
    /// its port is left held, and the worker never reads the socket as it changes. Closing what is closed does nothing.
    void Close() override;

    int Port() const { return m_Port; }
    bool IsUdpStarted() const { return m_UdpStarted; }
    /// Runs on the worker thread; never after Close has returned.
    void SetDataReceived(DataReceivedHandler handler);

    int m_ReadInterval = 1000;
    int m_Port = 2345;

protected:
    void ThreadBehaviour() override;
    /// Characters beyond ASCII become "?".
    static std::vector<std::uint8_t> AsciiBytes(const std::string& message);

    bool m_UdpStarted = false;
    int m_Client = -1;  ///< The socket, or -1.

private:
    std::mutex handlerMutex;
    DataReceivedHandler DataReceived;
};

/// Sends to the one host that it was opened for, and hears its answers.
class ZyUdpClient final : public ZyUdpBase {
public:
    /// False, with a log line, when the host cannot be reached.
    bool Open(const std::string& ipAddress, int port);
    void Send(const std::string& message);
    void Send(const std::vector<std::uint8_t>& datagram);

private:
    using ZyUdpBase::Open;
};

/// Listens on a local port, and sends to any end point.
class ZyUdpServer final : public ZyUdpBase {
public:
    /// Every local address, on `m_Port`.
    void Open() override;
    /// Port 0 takes any port that is free, which `Port()` and `ListenOn()` then name.
    bool Open(const UdpEndPoint& endPoint);
    void Send(const std::string& message, const UdpEndPoint& endpoint);
    void Send(const std::vector<std::uint8_t>& datagram, const UdpEndPoint& endpoint);

    const UdpEndPoint& ListenOn() const { return m_ListenOn; }

private:
    UdpEndPoint m_ListenOn;
};

}  // namespace strivix

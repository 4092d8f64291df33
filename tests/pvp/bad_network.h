#pragma once

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <map>
#include <random>
#include <string>
#include <thread>

namespace strivix {

/// Forwards UDP on this machine from its own port to another and back, late, out of order, and not all of it.
class BadNetwork {
public:
    struct Conditions {
        int roundTripMilliseconds = 0;
        int jitterMilliseconds = 0;  ///< Either way, for each datagram.
        double loss = 0;             ///< 0..1, in each direction.
    };

    explicit BadNetwork(Conditions conditions);
    ~BadNetwork();

    int Port() const { return port_; }
    /// Where what comes in at its port goes on to, once there is somewhere: until then it forwards nothing.
    void ForwardTo(int port) { targetPort_ = port; }
    int Lost() const { return lost_; }

private:
    using Clock = std::chrono::steady_clock;

    struct Datagram {
        int socket = -1;
        int toPort = 0;
        std::string bytes;
    };

    void Receive();
    void Take(int socket, int clientPort);
    void SendDue();

    Conditions conditions_;
    int front_ = -1;
    int port_ = 0;
    std::atomic<int> targetPort_ = 0;
    std::map<int, int> socketsByClient_;  ///< Each client's port, and the socket that stands for it at the target.
    std::multimap<Clock::time_point, Datagram> underWay_;
    std::mt19937 random_{1};
    std::atomic<int> lost_ = 0;
    std::jthread thread_;
};

}  // namespace strivix

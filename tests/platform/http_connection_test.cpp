// The game's connection to a service, against a server that counts the connections it is given.
#include "platform/client/http_connection.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace strivix {
namespace {

/// Answers every request of every connection with `{}`, one connection at a time, until it is destroyed.
class CountingServer {
public:
    CountingServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        listen(listener_, 8);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        thread_ = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    }

    ~CountingServer() {
        thread_.request_stop();
        thread_.join();
        close(listener_);
    }

    const std::string& Url() const { return url_; }
    int Connections() const { return connections_; }

private:
    static bool Readable(int socket) {
        pollfd wait{.fd = socket, .events = POLLIN, .revents = 0};
        return poll(&wait, 1, 50) == 1;
    }

    void Serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (!Readable(listener_)) continue;
            const int connection = accept(listener_, nullptr, nullptr);
            ++connections_;
            std::string received;
            char bytes[4096];
            while (!stop.stop_requested()) {
                if (!Readable(connection)) continue;
                const ssize_t count = recv(connection, bytes, sizeof bytes, 0);
                if (count <= 0) break;
                received.append(bytes, static_cast<std::size_t>(count));
                // The requests are GETs: each ends with its headers.
                for (std::size_t end; (end = received.find("\r\n\r\n")) != std::string::npos;) {
                    received.erase(0, end + 4);
                    constexpr std::string_view kAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}";
                    send(connection, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL);
                }
            }
            close(connection);
        }
    }

    int listener_ = -1;
    std::string url_;
    std::atomic<int> connections_ = 0;
    std::jthread thread_;
};

TEST(HttpConnectionTest, SuccessiveRequestsShareOneConnection) {
    const CountingServer server;
    platform::HttpConnection connection({server.Url()});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(connection.Send({.path = "/health"}).body, "{}");
    EXPECT_EQ(server.Connections(), 1);
}

}  // namespace
}  // namespace strivix

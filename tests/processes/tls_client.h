#pragma once

#include <chrono>
#include <string>
#include <string_view>

struct ssl_st;

namespace strivix {

/// What a `TlsClient` offers in its handshake.
struct TlsOffer {
    int highestVersion = 0;  ///< as `TLS1_2_VERSION`; 0 for the highest there is
    std::string suites{};    ///< the TLS 1.2 suites, in OpenSSL's notation; empty for its defaults
};

/// The client end of an HTTPS connection from a loopback address of the test's choosing, as another machine would
/// make it, so that one test can play many machines against a real server. It blocks, within its patience.
class TlsClient {
public:
    /// Connects from `from` to the server of `url` and shakes hands.
    TlsClient(const std::string& url, std::string_view from, const TlsOffer& offer = {},
              std::chrono::milliseconds patience = std::chrono::seconds(5));
    ~TlsClient();
    TlsClient(TlsClient&& other) noexcept;
    TlsClient& operator=(TlsClient&& other) noexcept;

    /// Whether the handshake succeeded; if not, `Failure` says why.
    bool Connected() const { return tls_ != nullptr; }
    const std::string& Failure() const { return failure_; }

    /// False if the connection is broken or takes longer than its patience.
    bool Send(std::string_view bytes, std::chrono::milliseconds patience = std::chrono::seconds(10));
    /// Sends a request of the method, path and body, with a session token if one is given.
    bool Request(std::string_view method, std::string_view path, std::string_view body = "",
                 std::string_view token = "");

    struct Answer {
        int status = 0;  ///< 0 if the connection closed, broke or stayed silent before a whole answer
        std::string body;
    };
    Answer Read(std::chrono::milliseconds patience = std::chrono::seconds(5));

    /// The bytes it has sent, and the socket, for a test that reads at a pace of its own.
    int Socket() const { return socket_; }

private:
    void Close();
    bool Wait(bool forReading, std::chrono::milliseconds patience) const;

    int socket_ = -1;
    ssl_st* tls_ = nullptr;
    std::string failure_;
    std::string received_;  // what has arrived beyond the answers read
};

}  // namespace strivix

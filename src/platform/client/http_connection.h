#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "protocol/http.h"

namespace strivix::platform {

/// Whether the text is an http or https URL without blanks or control characters.
bool IsWebUrl(std::string_view text);

/// HTTP and HTTPS through libcurl. Certificates are always verified. A request reuses a connection that an earlier one
/// left open, so that only the first pays for connecting and for the TLS handshake.
class HttpConnection final : public protocol::Endpoint {
public:
    struct Options {
        std::string baseUrl{};                        // put before each request's path
        std::filesystem::path trustedCertificates{};  // PEM, in place of the system's
        std::string sourceAddress{};                  // the local address to connect from, in place of the system's
    };

    explicit HttpConnection(Options options);
    ~HttpConnection() override;

    protocol::HttpResponse Send(const protocol::HttpRequest& request,
                                const protocol::TransferProgress& progress = {}) override;

    /// Gives every request, running or to come, a short while to end, so that quitting never hangs on the network.
    void BeginShutdown();

private:
    class Handles;

    Options options_;
    std::unique_ptr<Handles> handles_;
    std::atomic<std::chrono::steady_clock::time_point> deadline_{std::chrono::steady_clock::time_point::max()};
};

}  // namespace strivix::platform

#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace strivix::protocol {

constexpr int kHttpNoAnswer = 0;  // no connection, or the transfer broke off
constexpr int kHttpOk = 200;
constexpr int kHttpBadRequest = 400;
constexpr int kHttpUnauthorized = 401;
constexpr int kHttpForbidden = 403;
constexpr int kHttpNotFound = 404;
constexpr int kHttpConflict = 409;
constexpr int kHttpTooLarge = 413;
constexpr int kHttpTooManyRequests = 429;
constexpr int kHttpServerError = 500;
constexpr int kHttpUnavailable = 503;

constexpr std::string_view kApiPrefix = "/api/";
constexpr std::string_view kHealthPath = "/health";
constexpr std::string_view kStatusFilePath = "/thestrivix/Live/status.txt";
constexpr std::string_view kRemoteConfigPath = "/remote_config.json";
constexpr std::string_view kJsonType = "application/json";

constexpr std::size_t kMaxRequestBytes = 2 << 20;

enum class Method { Get, Post };

struct HttpRequest {
    Method method = Method::Get;
    std::string path{};
    std::string sessionToken{};
    std::string body{};
    std::chrono::milliseconds timeout{};  ///< 0 waits for as long as bytes keep coming
    /// The sender's address as the server saw it, without the port; empty for a call from inside the game.
    std::string peer{};
};

struct HttpResponse {
    int status = kHttpNoAnswer;
    std::string body{};  // with kHttpNoAnswer: the reason
    std::string contentType{kJsonType};

    bool Ok() const { return status == kHttpOk; }
};

/// Told, on the sending thread, how many bytes of the answer's body have arrived.
using TransferProgress = std::function<void(std::size_t received)>;

/// Whatever answers the service's requests: the service itself, or a connection to one. Blocks; safe on any thread.
class Endpoint {
public:
    virtual ~Endpoint() = default;
    virtual HttpResponse Send(const HttpRequest& request, const TransferProgress& progress = {}) = 0;
};

}  // namespace strivix::protocol

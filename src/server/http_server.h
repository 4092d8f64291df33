#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "protocol/http.h"

namespace httplib {
class Server;
}

namespace strivix::server {

struct ListenOptions {
    std::string host = "127.0.0.1";
    int port = 0;                         // 0 for any free one
    std::filesystem::path certificate{};  // PEM; with `privateKey` it turns on HTTPS
    std::filesystem::path privateKey{};
};

/// Serves an endpoint over HTTP or HTTPS.
class HttpServer {
public:
    /// Binds the address, or throws std::runtime_error saying why it cannot.
    HttpServer(protocol::Endpoint& endpoint, const ListenOptions& options);
    ~HttpServer();

    const std::string& Url() const { return url_; }

    /// Returns once `Stop` was called and the accepted requests are answered.
    void Run();
    /// From another thread than `Run`'s, which must have been called or be about to be.
    void Stop();

private:
    void Route(protocol::Endpoint& endpoint);
    int Bind(const ListenOptions& options);

    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::atomic<bool> finished_ = false;
};

}  // namespace strivix::server

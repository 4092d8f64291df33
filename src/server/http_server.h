#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "protocol/http.h"

namespace strivix::server {

struct ListenOptions {
    std::string host = "127.0.0.1";
    int port = 0;                         // 0 for any free one
    std::filesystem::path certificate{};  // PEM; with `privateKey` it turns on HTTPS
    std::filesystem::path privateKey{};
};

/// Serves an endpoint over HTTP/1.1 or HTTPS, on connections that are kept alive. A few threads read and write every
/// connection without blocking, so a client that is slow or sends too much costs only itself; the endpoint's calls,
/// which may block, run on workers of their own.
class HttpServer {
public:
    /// Binds the address, or throws std::runtime_error saying why it cannot.
    HttpServer(protocol::Endpoint& endpoint, const ListenOptions& options);
    ~HttpServer();

    const std::string& Url() const { return url_; }

    /// Returns once `Stop` was called and the requests that had reached the endpoint are answered.
    void Run();
    /// From another thread than `Run`'s, before `Run` or during it.
    void Stop();

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
    std::string url_;
};

}  // namespace strivix::server

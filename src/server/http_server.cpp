#include "server/http_server.h"

#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "server/refusal.h"

namespace strivix::server {
namespace {

using protocol::ErrorCode;
using Routing = httplib::Server::HandlerResponse;

constexpr std::size_t kWorkerThreads = 32;
constexpr std::size_t kMaxPathBytes = 512;  // routing matches a path with a recursive regular expression
constexpr std::string_view kBearer = "Bearer ";

std::unique_ptr<httplib::Server> MakeServer(const ListenOptions& options) {
    if (options.certificate.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str());
    if (!server->is_valid())
        throw std::runtime_error("the certificate or its key cannot be read, or they do not match");
    return server;
}

void Answer(httplib::Response& out, const protocol::HttpResponse& response) {
    out.status = response.status;
    out.set_header("X-Content-Type-Options", "nosniff");
    out.set_content(response.body, response.contentType);
}

void Refuse(httplib::Response& out, ErrorCode code, std::string message) {
    Answer(out, ErrorResponse(protocol::Error::Make(code, std::move(message))));
}

std::string SessionToken(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(kBearer) ? header.substr(kBearer.size()) : std::string();
}

// Turns away, before its body is read, whatever is not a plain GET or POST.
Routing Screen(const httplib::Request& request, httplib::Response& out) {
    if (request.method != "GET" && request.method != "POST") {
        Refuse(out, ErrorCode::InvalidRequest, "Only GET and POST are served.");
    } else if (request.path.size() > kMaxPathBytes) {
        Refuse(out, ErrorCode::TooLarge, "The path is too long.");
    } else if (request.is_multipart_form_data() || request.has_header("Content-Encoding")) {
        Refuse(out, ErrorCode::InvalidRequest, "The body must be plain JSON.");
    } else {
        return Routing::Unhandled;
    }
    return Routing::Handled;
}

void ServePost(protocol::Endpoint& endpoint, const httplib::Request& in, httplib::Response& out,
               const httplib::ContentReader& read) {
    protocol::HttpRequest request{
        .method = protocol::Method::Post, .path = in.path, .sessionToken = SessionToken(in), .peer = in.remote_addr};
    bool tooLarge = false;
    const bool whole = read([&](const char* data, std::size_t size) {
        tooLarge = request.body.size() + size > protocol::kMaxRequestBytes;
        if (!tooLarge) request.body.append(data, size);
        return !tooLarge;
    });
    if (whole) return Answer(out, endpoint.Send(request));
    if (tooLarge || out.status == protocol::kHttpTooLarge) {
        return Refuse(out, ErrorCode::TooLarge, "The request is too large.");
    }
    Refuse(out, ErrorCode::InvalidRequest, "The body is incomplete.");
}

}  // namespace

HttpServer::HttpServer(protocol::Endpoint& endpoint, const ListenOptions& options) : server_(MakeServer(options)) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    // A kept connection would hold a worker thread while its player plays.
    server_->set_keep_alive_max_count(1);
    server_->set_tcp_nodelay(true);
    server_->set_payload_max_length(protocol::kMaxRequestBytes);
    Route(endpoint);
    const bool ipv6 = options.host.find(':') != std::string::npos;
    url_ = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                       ipv6 ? fmt::format("[{}]", options.host) : options.host, Bind(options));
}

HttpServer::~HttpServer() = default;

void HttpServer::Route(protocol::Endpoint& endpoint) {
    server_->set_pre_routing_handler([](const httplib::Request& in, httplib::Response& out) {
        // Answers are always whole. The library would cut them to any range, even one that lies outside.
        const_cast<httplib::Request&>(in).ranges.clear();
        return Screen(in, out);
    });
    server_->Get(".*", [&endpoint](const httplib::Request& in, httplib::Response& out) {
        Answer(out, endpoint.Send({.path = in.path}));
    });
    server_->Post(".*", [&endpoint](const httplib::Request& in, httplib::Response& out,
                                    const httplib::ContentReader& read) { ServePost(endpoint, in, out, read); });
    server_->set_error_handler([](const httplib::Request&, httplib::Response& out) {
        if (out.body.empty()) Refuse(out, ErrorCode::InvalidRequest, "The request is malformed.");
    });
    // The service catches its own exceptions, so one that arrives here is the library choking on the request.
    server_->set_exception_handler([](const httplib::Request&, httplib::Response& out, const std::exception_ptr&) {
        Refuse(out, ErrorCode::InvalidRequest, "The request is malformed.");
    });
}

int HttpServer::Bind(const ListenOptions& options) {
    auto listener = std::make_shared<socket_t>(INVALID_SOCKET);
    // In place of the library's SO_REUSEPORT, with which a second server would silently share the port.
    server_->set_socket_options([listener](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listener = socket;
    });
    const int port = options.port == 0                                   ? server_->bind_to_any_port(options.host)
                     : server_->bind_to_port(options.host, options.port) ? options.port
                                                                         : -1;
    if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
    // The library's queue of five would make a burst of players wait seconds for their retries.
    listen(*listener, SOMAXCONN);
    return port;
}

void HttpServer::Run() {
    server_->listen_after_bind();
    finished_ = true;
}

void HttpServer::Stop() {
    // The library ignores a stop that comes before it runs.
    while (!server_->is_running() && !finished_) std::this_thread::yield();
    server_->stop();
}

}  // namespace strivix::server

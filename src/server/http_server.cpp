#include "server/http_server.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

// Beast speaks std::string_view, as the rest of the service does.
#define BOOST_BEAST_USE_STD_STRING_VIEW
#include <fmt/format.h>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "engine/core/log.h"
#include "server/address_shares.h"
#include "server/connection_places.h"
#include "server/refusal.h"
#include "server/tls_stream.h"
#include "server/worker_pool.h"

namespace strivix::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;
using protocol::Error;
using namespace std::chrono_literals;

// What one connection may take. docs/service.md gives the same numbers.
constexpr auto kSilence = 30s;  // before a request, and between the requests of a kept connection
// Once most places are held, the silence allowed shortens, to kCrowdedSilence when all are.
constexpr double kCrowded = 0.75;
constexpr auto kCrowdedSilence = 5s;
constexpr auto kHandshakeDeadline = 5s;  // TLS
constexpr auto kHeaderDeadline = 5s;     // from a request's first byte to the end of its headers
constexpr auto kRequestDeadline = 15s;   // from its first byte to the end of its body
// An answer leaves in pieces: the first within kAnswerDeadline, and each further one at no less than kMinimumPace,
// as a link of a few kilobits a second keeps. A reader that falls behind it is closed, and gives up its place. A body
// arrives at the same pace, its first piece within kPieceDeadline of its headers.
constexpr auto kAnswerDeadline = 10s;
constexpr std::size_t kAnswerPiece = 16 << 10;
constexpr double kMinimumPace = 4 << 10;  // bytes a second
// After the last answer, the client has kLinger of silence to read it before the connection closes. What it still
// sends meanwhile, such as the rest of a body that was refused, is read and dropped, up to kMaxLingerBytes and until
// the request's own deadline, so that closing does not reset the connection and take the answer with it.
constexpr auto kLinger = 2s;
constexpr std::size_t kMaxLingerBytes = 4 << 20;
constexpr std::size_t kDrainBytes = 4 << 10;  // read and dropped at a time
constexpr std::uint32_t kMaxHeaderBytes = 16 << 10;
constexpr auto kPieceDeadline =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kAnswerPiece / kMinimumPace));
constexpr std::size_t kMaxHeaderFields = 100;
constexpr std::size_t kMaxPathBytes = 512;
constexpr int kMaxConnectionsPerAddress = 256;
constexpr int kMaxConnections = 10'000;  // and never more than the open files allow
// A body may take megabytes while it arrives, so the larger ones are held by few connections at once.
constexpr std::uint64_t kSmallBody = 64 << 10;
constexpr int kMaxLargeBodiesPerAddress = 8;
constexpr int kMaxLargeBodies = 64;
// An answer is held whole until it is sent, so the larger ones, which only reads make, are held by few at once too.
constexpr std::size_t kSmallAnswer = 128 << 10;
constexpr int kMaxLargeAnswersPerAddress = 8;
constexpr int kMaxLargeAnswers = 64;
constexpr rlim_t kFilesInReserve = 64;  // for the database, the relay and the logs
// The operations take the database in turn, so a client's second request beside its first would gain it little and
// would race every other client's for the database: each client runs one at a time.
constexpr WorkerPool::Limits kWorkers{.threads = 32, .runningPerClient = 1, .waiting = 1024};
// A connection that waits for a request keeps a buffer only as large as a small request's first bytes.
constexpr std::size_t kFirstBytes = 1 << 10;
constexpr std::size_t kBufferBytes = 64 << 10;
// The memory that closed connections freed goes back to the system once a second, if more than a few closed: the
// allocator's arenas, one for each of the threads that serve connections, would otherwise keep it.
constexpr auto kReturnMemoryEvery = 1s;
constexpr int kReturnMemoryAfterClosed = 64;
constexpr auto kAcceptRetry = 100ms;  // after a failed accept, for instance when no file can be opened
constexpr std::string_view kBearer = "Bearer ";
// TLS 1.2 only with suites that seal each record (AEAD) and agree on a new key for each connection (ECDHE), as the
// widely used "intermediate" server profile has it, beside TLS 1.3, all of whose suites are so. Its DHE suites are
// left out, since they would need parameters of their own, and every client that speaks TLS 1.2 speaks ECDHE.
constexpr const char* kTls12Suites =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384:"
    "ECDHE-RSA-AES256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";

using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

protocol::HttpResponse Refused(protocol::ErrorCode code, std::string message) {
    return ErrorResponse(Error::Make(code, std::move(message)));
}

protocol::HttpResponse Busy() {
    protocol::HttpResponse response = Refused(protocol::ErrorCode::ServiceFailure, "The service is busy; try again.");
    response.status = protocol::kHttpUnavailable;
    return response;
}

/// The silence allowed to a connection that waits for a request, when `held` of the places are held.
Clock::duration SilenceAt(double held) {
    if (held <= kCrowded) return kSilence;
    const double crowding = std::min(1.0, (held - kCrowded) / (1 - kCrowded));
    return std::chrono::duration_cast<Clock::duration>(kSilence - crowding * (kSilence - kCrowdedSilence));
}

/// Each connection takes a file. The soft limit, often 1,024, is raised as far as the connections need and the hard
/// limit allows.
int MostConnections() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return kMaxConnections;
    const rlim_t wanted = kMaxConnections + kFilesInReserve;
    if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur < wanted) {
        rlimit raised = files;
        raised.rlim_cur = files.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, files.rlim_max);
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) files = raised;
    }
    if (files.rlim_cur == RLIM_INFINITY) return kMaxConnections;
    return static_cast<int>(std::clamp<rlim_t>(files.rlim_cur, 2 * kFilesInReserve, wanted) - kFilesInReserve);
}

int FromHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The target's path without its query, with %XX decoded; an escape that is not one stays as it is.
std::string PathOf(std::string_view target) {
    target = target.substr(0, target.find('?'));
    std::string path;
    path.reserve(target.size());
    for (std::size_t i = 0; i < target.size(); ++i) {
        const int high = target[i] == '%' && i + 2 < target.size() ? FromHex(target[i + 1]) : -1;
        const int low = high >= 0 ? FromHex(target[i + 2]) : -1;
        if (low < 0) {
            path += target[i];
        } else {
            path += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return path;
}

bool HasInsensitive(std::string_view text, std::string_view part) {
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return !std::ranges::search(text, part, {}, lower, lower).empty();
}

bool IsHttpError(const ErrorCode& failure) {
    return failure.category() == http::make_error_code(http::error::bad_method).category();
}

/// A body is framed by its length, or by chunks and nothing else: a proxy in front might read any other coding
/// otherwise than the parser does, and pass on what it takes for a second request.
bool FramedPlainly(const Request& request) {
    const auto codings = request.equal_range(http::field::transfer_encoding);
    if (codings.first == codings.second) return true;
    if (std::next(codings.first) != codings.second) return false;
    return beast::iequals(codings.first->value(), "chunked");  // the parser has trimmed it
}

/// Turns away, before its body is read, whatever is not a plain GET or POST.
std::optional<protocol::HttpResponse> Screen(const Request& request) {
    using protocol::ErrorCode;
    if (request.method() != http::verb::get && request.method() != http::verb::post) {
        return Refused(ErrorCode::InvalidRequest, "Only GET and POST are served.");
    }
    if (!request.target().starts_with('/')) return Refused(ErrorCode::InvalidRequest, "The request is malformed.");
    if (request.target().size() > kMaxPathBytes) return Refused(ErrorCode::TooLarge, "The path is too long.");
    if (static_cast<std::size_t>(std::distance(request.begin(), request.end())) > kMaxHeaderFields) {
        return Refused(ErrorCode::TooLarge, "The request has too many headers.");
    }
    if (!FramedPlainly(request)) return Refused(ErrorCode::InvalidRequest, "The request's framing is not understood.");
    if (HasInsensitive(request[http::field::content_type], "multipart/") ||
        request.find(http::field::content_encoding) != request.end()) {
        return Refused(ErrorCode::InvalidRequest, "The body must be plain JSON.");
    }
    return std::nullopt;
}

protocol::HttpRequest Translate(Request& request, const std::string& peer) {
    const std::string_view authorization = request[http::field::authorization];
    return {.method = request.method() == http::verb::post ? protocol::Method::Post : protocol::Method::Get,
            .path = PathOf(request.target()),
            .sessionToken = authorization.starts_with(kBearer) ? std::string(authorization.substr(kBearer.size())) : "",
            .body = std::move(request.body()),
            .peer = peer};
}

/// As the service names a client: an IPv4 address in its own form, even when it arrived on an IPv6 socket.
std::string PeerOf(const asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) return address.to_v6().to_v4().to_string();
    return address.to_string();
}

/// What the listener and its connections share.
struct Connections {
    asio::io_context& io;
    protocol::Endpoint& endpoint;
    WorkerPool workers{kWorkers};
    ConnectionPlaces places{{.perAddress = kMaxConnectionsPerAddress, .total = MostConnections()},
                            {.perAddress = kMaxLargeBodiesPerAddress, .total = kMaxLargeBodies},
                            {.perAddress = kMaxLargeAnswersPerAddress, .total = kMaxLargeAnswers}};
};

/// Reads a connection's requests one after the other, each within its deadlines, and writes their answers. It runs
/// on a strand of its own; only the endpoint's call runs elsewhere, on a worker.
template <class Stream>
class Session final : public Connection, public std::enable_shared_from_this<Session<Stream>> {
public:
    static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

    template <class... StreamArguments>
    Session(Connections& connections, std::string client, std::string peer, StreamArguments&&... stream)
        : stream_(std::forward<StreamArguments>(stream)...),
          connections_(connections),
          client_(std::move(client)),
          peer_(std::move(peer)) {}

    ~Session() override {
        GiveBackBody();
        GiveBackAnswer();
        connections_.places.Remove(this);
    }

    void Start() override {
        asio::dispatch(stream_.get_executor(), [self = Self()] {
            if constexpr (kTls) {
                self->Lowest().expires_after(kHandshakeDeadline);
                self->stream_.async_handshake([self](ErrorCode failure) {
                    if (!failure) self->AwaitRequest();
                });
            } else {
                self->AwaitRequest();
            }
        });
    }

    void Close() override {
        asio::post(stream_.get_executor(), [self = Self()] {
            self->closing_ = true;
            if (!self->answering_) self->Lowest().cancel();
        });
    }

private:
    std::shared_ptr<Session> Self() { return this->shared_from_this(); }
    beast::tcp_stream& Lowest() { return beast::get_lowest_layer(stream_); }

    void AwaitRequest() {
        answering_ = false;
        if (closing_) return;
        if (buffer_.size() > 0) return ReadHeader();
        buffer_.shrink_to_fit();  // a kept connection holds no memory while its player plays
        Lowest().expires_after(SilenceAt(connections_.places.ShareHeld()));
        stream_.async_read_some(buffer_.prepare(kFirstBytes), [self = Self()](ErrorCode failure, std::size_t bytes) {
            self->buffer_.commit(bytes);
            if (!failure) self->ReadHeader();
        });
    }

    void ReadHeader() {
        begun_ = Clock::now();
        parser_.emplace();
        parser_->header_limit(kMaxHeaderBytes);
        parser_->body_limit(protocol::kMaxRequestBytes);
        Lowest().expires_at(begun_ + kHeaderDeadline);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = Self()](ErrorCode failure, std::size_t) { self->OnHeader(failure); });
    }

    void OnHeader(ErrorCode failure) {
        if (failure) return Fail(failure, "The request is malformed.");
        if (auto refusal = Screen(parser_->get())) return Answer(std::move(*refusal), false);
        const auto length = parser_->content_length();
        if (!parser_->is_done() && (!length || *length > kSmallBody)) {
            if (!connections_.places.TakeLarge(ConnectionPlaces::Large::Body, client_)) return Answer(Busy(), false);
            holdsLargeBody_ = true;
        }
        pieceBegun_ = Clock::now();
        pieceBytes_ = 0;
        ReadBody();
    }

    // A body arrives in pieces, each within kPieceDeadline of the one before, as an answer leaves: a client that
    // trickles its body holds its place no longer than one whose link keeps the pace.
    void ReadBody() {
        if (parser_->is_done()) return OnRequest({});
        Lowest().expires_at(std::min(begun_ + kRequestDeadline, pieceBegun_ + kPieceDeadline));
        http::async_read_some(stream_, buffer_, *parser_, [self = Self()](ErrorCode failure, std::size_t bytes) {
            if (failure) return self->OnRequest(failure);
            self->pieceBytes_ += bytes;
            if (self->pieceBytes_ >= kAnswerPiece) {
                self->pieceBytes_ = 0;
                self->pieceBegun_ = Clock::now();
            }
            self->ReadBody();
        });
    }

    void OnRequest(ErrorCode failure) {
        if (failure) return Fail(failure, "The body is incomplete.");
        Request& request = parser_->get();
        const bool keepAlive = request.keep_alive();
        answering_ = true;
        connections_.places.Works(this);  // the one time that the client is not the one waited on
        // The guard keeps the threads of I/O running while the endpoint works.
        auto run = [self = Self(), keepAlive, request = Translate(request, peer_),
                    guard = asio::make_work_guard(connections_.io)] {
            protocol::HttpResponse response;
            try {
                response = self->connections_.endpoint.Send(request);
            } catch (const std::exception& failure) {
                engine::LogError("An operation failed: {}", failure.what());
                response = Refused(protocol::ErrorCode::ServiceFailure, "The service failed.");
            }
            asio::post(self->stream_.get_executor(), [self, keepAlive, response = std::move(response)]() mutable {
                self->Answer(std::move(response), keepAlive);
            });
        };
        auto refuse = [self = Self()] {
            asio::post(self->stream_.get_executor(), [self] { self->Answer(Busy(), false); });
        };
        parser_.reset();  // the request is the operation's now: a kept connection holds none of it
        connections_.workers.Post(client_, std::move(run), std::move(refuse));
    }

    // What the client sent cannot be read: it is answered if it can be, and the connection closes.
    void Fail(ErrorCode failure, std::string_view incomplete) {
        using protocol::ErrorCode;
        if (failure == http::error::header_limit) {
            Answer(Refused(ErrorCode::TooLarge, "The request's headers are too large."), false);
        } else if (failure == http::error::body_limit) {
            Answer(Refused(ErrorCode::TooLarge, "The request is too large."), false);
        } else if (failure == http::error::partial_message) {
            Answer(Refused(ErrorCode::InvalidRequest, std::string(incomplete)), false);
        } else if (IsHttpError(failure) && failure != http::error::end_of_stream) {
            Answer(Refused(ErrorCode::InvalidRequest, "The request is malformed."), false);
        }
        // Otherwise the connection broke, timed out or was closed, and there is nobody to answer.
    }

    void Answer(protocol::HttpResponse answer, bool keepAlive) {
        answering_ = true;
        connections_.places.Waits(this);  // for the client to read the answer, and then for its next request
        GiveBackBody();
        if (answer.body.size() > kSmallAnswer) {
            holdsLargeAnswer_ = connections_.places.TakeLarge(ConnectionPlaces::Large::Answer, client_);
            if (!holdsLargeAnswer_) answer = Busy();
        }
        Response& response = response_.emplace();
        response.version(11);
        response.result(static_cast<unsigned>(answer.status));
        response.set(http::field::content_type, answer.contentType);
        response.set("X-Content-Type-Options", "nosniff");
        response.body() = std::move(answer.body);
        response.keep_alive(keepAlive && !closing_ && !connections_.places.Stopping());
        response.prepare_payload();
        serializer_.emplace(response);
        serializer_->limit(kAnswerPiece);
        Lowest().expires_after(kAnswerDeadline);
        WritePiece();
    }

    void WritePiece() {
        http::async_write_some(stream_, *serializer_, [self = Self()](ErrorCode failure, std::size_t) {
            if (!failure && !self->serializer_->is_done()) {
                self->Lowest().expires_after(kPieceDeadline);
                return self->WritePiece();
            }
            const bool keepAlive = self->response_->keep_alive();
            self->serializer_.reset();
            self->response_.reset();  // a kept connection holds no answer while its player plays
            self->GiveBackAnswer();
            if (failure) return;
            if (keepAlive) return self->AwaitRequest();
            self->Linger();
        });
    }

    void GiveBackBody() {
        if (std::exchange(holdsLargeBody_, false))
            connections_.places.GiveBackLarge(ConnectionPlaces::Large::Body, client_);
    }

    void GiveBackAnswer() {
        if (std::exchange(holdsLargeAnswer_, false))
            connections_.places.GiveBackLarge(ConnectionPlaces::Large::Answer, client_);
    }

    // Closing a socket that still has unread bytes would reset the connection, and could take the answer with it. So
    // what the client still sends is read and dropped, until it closes, falls silent or reaches a bound. Over TLS
    // that comes before the closing alert, after which no data may arrive.
    void Linger() {
        lingerEnd_ = std::max(begun_ + kRequestDeadline, Clock::now() + kLinger);
        if constexpr (!kTls) {
            ErrorCode ignored;
            Lowest().socket().shutdown(tcp::socket::shutdown_send, ignored);
        }
        Drain();
    }

    void Drain() {
        Lowest().expires_at(std::min(lingerEnd_, Clock::now() + kLinger));
        buffer_.clear();
        stream_.async_read_some(buffer_.prepare(kDrainBytes), [self = Self()](ErrorCode failure, std::size_t bytes) {
            self->lingered_ += bytes;
            if (!failure && self->lingered_ < kMaxLingerBytes) return self->Drain();
            if constexpr (kTls) {
                if (failure != asio::error::operation_aborted) {
                    self->Lowest().expires_after(kLinger);
                    self->stream_.async_shutdown([self](ErrorCode) {});
                }
            }
        });
    }

    Stream stream_;
    Connections& connections_;
    const std::string client_;
    const std::string peer_;
    beast::flat_buffer buffer_{kBufferBytes};
    std::optional<http::request_parser<http::string_body>> parser_;
    std::optional<Response> response_;
    std::optional<http::serializer<false, http::string_body>> serializer_;
    Clock::time_point begun_;
    Clock::time_point pieceBegun_;  // of the body
    std::size_t pieceBytes_ = 0;
    bool answering_ = false;
    bool closing_ = false;
    bool holdsLargeBody_ = false;    // counted against the client's share of large bodies until it is answered
    bool holdsLargeAnswer_ = false;  // and of large answers until the answer is sent
    Clock::time_point lingerEnd_;
    std::size_t lingered_ = 0;
};

asio::ssl::context MakeTls(const ListenOptions& options) {
    asio::ssl::context tls(asio::ssl::context::tls_server);
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                    asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1 |
                    asio::ssl::context::single_dh_use);
    // A connection holds OpenSSL's buffers of records only while a record is under way, and is never asked to
    // negotiate anew.
    SSL_CTX_set_mode(tls.native_handle(), SSL_MODE_RELEASE_BUFFERS);
    SSL_CTX_set_options(tls.native_handle(), SSL_OP_NO_RENEGOTIATION);
    if (SSL_CTX_set_cipher_list(tls.native_handle(), kTls12Suites) != 1) {
        throw std::runtime_error("the TLS suites cannot be chosen");
    }
    ErrorCode failure;
    tls.use_certificate_chain_file(options.certificate.string(), failure);
    if (!failure) tls.use_private_key_file(options.privateKey.string(), asio::ssl::context::pem, failure);
    if (failure || SSL_CTX_check_private_key(tls.native_handle()) != 1) {
        throw std::runtime_error("the certificate or its key cannot be read, or they do not match");
    }
    return tls;
}

}  // namespace

class HttpServer::Listener {
public:
    Listener(protocol::Endpoint& endpoint, const ListenOptions& options) : connections_{io_, endpoint} {
        if (!options.certificate.empty()) tls_.emplace(MakeTls(options));
        Bind(options);
    }

    int Port() const { return acceptor_.local_endpoint().port(); }

    void Run() {
        Accept();
        ReturnMemory();
        const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 8u);
        std::vector<std::jthread> others;
        for (unsigned i = 1; i < threads; ++i) others.emplace_back([this] { Serve(); });
        Serve();
    }

    void Stop() {
        asio::post(acceptor_.get_executor(), [this] {
            ErrorCode ignored;
            acceptor_.close(ignored);
            retry_.cancel();
            returnMemory_.cancel();
            for (const auto& connection : connections_.places.Stop()) connection->Close();
        });
    }

private:
    void Bind(const ListenOptions& options) {
        ErrorCode failure;
        tcp::resolver resolver(io_);
        const auto found = resolver.resolve(options.host, std::to_string(options.port),
                                            tcp::resolver::passive | tcp::resolver::numeric_service, failure);
        for (const auto& entry : found) {
            // Without SO_REUSEPORT, so that a second server fails instead of silently sharing the port.
            acceptor_.open(entry.endpoint().protocol(), failure);
            if (!failure) acceptor_.set_option(tcp::acceptor::reuse_address(true), failure);
            if (!failure) acceptor_.bind(entry.endpoint(), failure);
            if (!failure) acceptor_.listen(asio::socket_base::max_listen_connections, failure);
            if (!failure) return;
            ErrorCode ignored;
            acceptor_.close(ignored);
        }
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
    }

    void Serve() {
        for (;;) {
            try {
                io_.run();
                return;
            } catch (const std::exception& failure) {
                engine::LogError("A connection failed: {}", failure.what());
            }
        }
    }

    void ReturnMemory() {
        returnMemory_.expires_after(kReturnMemoryEvery);
        returnMemory_.async_wait([this](ErrorCode cancelled) {
            if (cancelled) return;
            if (connections_.places.TakeClosed() >= kReturnMemoryAfterClosed) malloc_trim(0);
            ReturnMemory();
        });
    }

    void Accept() {
        acceptor_.async_accept(asio::make_strand(io_), [this](ErrorCode failure, tcp::socket socket) {
            if (!acceptor_.is_open()) return;
            if (failure) {
                retry_.expires_after(kAcceptRetry);
                retry_.async_wait([this](ErrorCode cancelled) {
                    if (!cancelled) Accept();
                });
                return;
            }
            Open(std::move(socket));
            Accept();
        });
    }

    void Open(tcp::socket socket) {
        ErrorCode failure;
        const tcp::endpoint remote = socket.remote_endpoint(failure);
        if (failure) return;
        std::string peer = PeerOf(remote.address());
        const std::string client = AddressKey(peer);
        if (!connections_.places.Admit(client)) return;  // the socket closes as it goes
        socket.set_option(tcp::no_delay(true), failure);
        beast::tcp_stream stream(std::move(socket));
        std::shared_ptr<Connection> connection;
        if (tls_) {
            connection = std::make_shared<Session<TlsStream>>(connections_, client, std::move(peer), std::move(stream),
                                                              tls_->native_handle());
        } else {
            connection =
                std::make_shared<Session<beast::tcp_stream>>(connections_, client, std::move(peer), std::move(stream));
        }
        connections_.places.Add(connection, client);
        connection->Start();
    }

    asio::io_context io_;
    std::optional<asio::ssl::context> tls_;
    tcp::acceptor acceptor_{asio::make_strand(io_)};
    asio::steady_timer retry_{acceptor_.get_executor()};
    asio::steady_timer returnMemory_{acceptor_.get_executor()};
    Connections connections_;
};

HttpServer::HttpServer(protocol::Endpoint& endpoint, const ListenOptions& options)
    : listener_(std::make_unique<Listener>(endpoint, options)) {
    const bool ipv6 = options.host.find(':') != std::string::npos;
    url_ = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                       ipv6 ? fmt::format("[{}]", options.host) : options.host, listener_->Port());
}

HttpServer::~HttpServer() = default;

void HttpServer::Run() {
    listener_->Run();
}

void HttpServer::Stop() {
    listener_->Stop();
}

}  // namespace strivix::server

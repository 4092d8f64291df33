/*
 * Opens a non-blocking socket, runs TLS over it and exchanges HTTP/1.1 messages. The handshake,
 * Send and Read share one pattern: fix a deadline, try the OpenSSL call, and when it wants the
 * socket readable or writable, poll for the time that is left and try again. A constructor that
 * fails leaves tls_ null, after which Send returns false and Read an empty answer.
 */
#include "processes/tls_client.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <utility>

#include <fmt/format.h>

namespace strivix {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// Trusts any certificate: the tests check what the server accepts, not who it is.
SSL_CTX* MakeContext(const TlsOffer& offer) {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_verify(context, SSL_VERIFY_NONE, nullptr);
    // Idle connections give their buffers back, which counts when a test holds thousands.
    SSL_CTX_set_mode(context, SSL_MODE_RELEASE_BUFFERS);
    if (offer.highestVersion != 0) SSL_CTX_set_max_proto_version(context, offer.highestVersion);
    // This list governs TLS 1.2 and below. TLS 1.3 suites stay on offer unless highestVersion
    // rules that version out.
    if (!offer.suites.empty()) SSL_CTX_set_cipher_list(context, offer.suites.c_str());
    return context;
}

/// One context for every client that offers the defaults, since thousands of connections may share it.
SSL_CTX* ContextFor(const TlsOffer& offer) {
    // OpenSSL writes to the socket itself: a server that has closed is seen as a failed write, not as a signal.
    static const bool kNoSignals = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    static SSL_CTX* const kDefault = MakeContext({});
    (void)kNoSignals;
    if (offer.highestVersion == 0 && offer.suites.empty()) {
        // The caller frees one reference whichever context it gets, so the shared one needs an
        // extra reference for each client.
        SSL_CTX_up_ref(kDefault);
        return kDefault;
    }
    return MakeContext(offer);
}

int PortOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

// Never negative, because poll takes a negative timeout as waiting without end.
milliseconds Left(Clock::time_point deadline) {
    return std::max(milliseconds(0), std::chrono::duration_cast<milliseconds>(deadline - Clock::now()));
}

}  // namespace

TlsClient::TlsClient(const std::string& url, std::string_view from, const TlsOffer& offer, milliseconds patience) {
    // One deadline covers both the connection and the handshake.
    const auto deadline = Clock::now() + patience;
    sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    inet_pton(AF_INET, std::string(from).c_str(), &source.sin_addr);
    const sockaddr_in target{.sin_family = AF_INET,
                             .sin_port = htons(static_cast<std::uint16_t>(PortOf(url))),
                             .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    // The port is chosen at connect, so that many connections from one address need not clash.
    setsockopt(socket_, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
    // A request that follows the handshake's last message at once is not held back for its acknowledgement.
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (socket_ < 0 || bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0) {
        failure_ = fmt::format("cannot bind to {}: {}", from, std::strerror(errno));
        Close();
        return;
    }
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0 && errno != EINPROGRESS) {
        failure_ = fmt::format("cannot connect: {}", std::strerror(errno));
        Close();
        return;
    }
    int error = 0;
    socklen_t size = sizeof error;
    // A socket becomes writable when the connection attempt ends, well or badly, so SO_ERROR has
    // to tell which.
    if (!Wait(false, Left(deadline)) || getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
        failure_ = fmt::format("cannot connect: {}", std::strerror(error));
        Close();
        return;
    }
    SSL_CTX* context = ContextFor(offer);
    tls_ = SSL_new(context);
    // SSL_new took a reference of its own, so the context lives on until tls_ is freed.
    SSL_CTX_free(context);
    SSL_set_fd(tls_, socket_);
    for (;;) {
        const int done = SSL_connect(tls_);
        if (done == 1) return;
        const int reason = SSL_get_error(tls_, done);
        if ((reason != SSL_ERROR_WANT_READ && reason != SSL_ERROR_WANT_WRITE) ||
            !Wait(reason == SSL_ERROR_WANT_READ, Left(deadline))) {
            // The reason is read before the queue is cleared. Clearing matters because
            // SSL_get_error looks at the thread's error queue, where a leftover would spoil the
            // verdict on another client's next call.
            failure_ = reason == SSL_ERROR_SSL ? ERR_reason_error_string(ERR_peek_last_error())
                                               : fmt::format("the handshake ended ({})", reason);
            ERR_clear_error();
            Close();
            return;
        }
    }
}

TlsClient::~TlsClient() {
    Close();
}

// The source is left with -1 and null, so its destructor closes nothing.
TlsClient::TlsClient(TlsClient&& other) noexcept
    : socket_(std::exchange(other.socket_, -1)),
      tls_(std::exchange(other.tls_, nullptr)),
      failure_(std::move(other.failure_)),
      received_(std::move(other.received_)) {}

TlsClient& TlsClient::operator=(TlsClient&& other) noexcept {
    if (this != &other) {
        Close();
        socket_ = std::exchange(other.socket_, -1);
        tls_ = std::exchange(other.tls_, nullptr);
        failure_ = std::move(other.failure_);
        received_ = std::move(other.received_);
    }
    return *this;
}

void TlsClient::Close() {
    // SSL_set_fd does not hand over the socket, so it is closed separately. No TLS closing message
    // is sent: the server just sees the connection end.
    if (tls_) SSL_free(std::exchange(tls_, nullptr));
    if (socket_ >= 0) close(std::exchange(socket_, -1));
}

bool TlsClient::Wait(bool forReading, milliseconds patience) const {
    pollfd wait{.fd = socket_, .events = static_cast<short>(forReading ? POLLIN : POLLOUT), .revents = 0};
    // An error or a hang-up also counts as ready; the OpenSSL call that follows then reports it.
    return poll(&wait, 1, static_cast<int>(patience.count())) == 1;
}

bool TlsClient::Send(std::string_view bytes, milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    while (tls_ && !bytes.empty()) {
        // After a call that could not finish, OpenSSL expects the same bytes again. That holds
        // here, since `bytes` shrinks only after a successful write.
        const int sent = SSL_write(tls_, bytes.data(), static_cast<int>(bytes.size()));
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        const int reason = SSL_get_error(tls_, sent);
        // The direction comes from OpenSSL, not from the operation: a write may have to wait for
        // something to read.
        if ((reason != SSL_ERROR_WANT_READ && reason != SSL_ERROR_WANT_WRITE) ||
            !Wait(reason == SSL_ERROR_WANT_READ, Left(deadline))) {
            ERR_clear_error();
            return false;
        }
    }
    return tls_ != nullptr;
}

bool TlsClient::Request(std::string_view method, std::string_view path, std::string_view body, std::string_view token) {
    // Without a token the whole header line is left out.
    const std::string authorization = token.empty() ? "" : fmt::format("Authorization: Bearer {}\r\n", token);
    return Send(
        fmt::format("{} {} HTTP/1.1\r\nHost: service\r\n{}Content-Type: application/json\r\n"
                    "Content-Length: {}\r\n\r\n{}",
                    method, path, authorization, body.size(), body));
}

// Gathers bytes until one whole answer is there. After a timeout the partial answer stays in
// received_, so a later call can complete it.
TlsClient::Answer TlsClient::Read(milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    std::size_t end = std::string::npos, length = 0;
    char chunk[16 << 10];
    while (tls_) {
        if (end == std::string::npos && (end = received_.find("\r\n\r\n")) != std::string::npos) {
            // A match beyond `end` lies in the body, and npos is greater than any position, so
            // both give length 0. The 16 is the length of "Content-Length: ".
            const std::size_t field = received_.find("Content-Length: ");
            length = field < end ? std::stoul(received_.substr(field + 16)) : 0;
        }
        // With the blank line found at 50 and a body of 10, the answer takes 50 + 4 + 10 = 64
        // bytes.
        if (end != std::string::npos && received_.size() >= end + 4 + length) {
            Answer answer{.status = received_.starts_with("HTTP/1.1 ") ? std::stoi(received_.substr(9, 3)) : 0,
                          .body = received_.substr(end + 4, length)};
            // Whatever follows belongs to the next answer and is kept for the next call.
            received_.erase(0, end + 4 + length);
            return answer;
        }
        const int got = SSL_read(tls_, chunk, sizeof chunk);
        if (got > 0) {
            received_.append(chunk, static_cast<std::size_t>(got));
            continue;
        }
        const int reason = SSL_get_error(tls_, got);
        if ((reason != SSL_ERROR_WANT_READ && reason != SSL_ERROR_WANT_WRITE) ||
            !Wait(reason == SSL_ERROR_WANT_READ, Left(deadline))) {
            ERR_clear_error();
            break;
        }
    }
    return {};
}

}  // namespace strivix

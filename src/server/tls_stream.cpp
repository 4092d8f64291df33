#include "server/tls_stream.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include <boost/asio/error.hpp>
#include <boost/asio/ssl/error.hpp>

namespace strivix::server {
namespace {

namespace asio = boost::asio;

// A connection that waits reads into a kilobyte, as much as a small request; one whose reads fill their space reads
// a whole record at a time.
constexpr std::size_t kSmallRead = 1 << 10;
constexpr std::size_t kRecordHeader = 5;
constexpr std::size_t kLargeRead = kRecordHeader + (16 << 10) + 256;  // a record and what seals it

// OpenSSL needs only to be told that the BIO holds what it was given, and that nothing more can be flushed.
long ControlBio(BIO* /*bio*/, int command, long /*number*/, void* /*pointer*/) {
    return command == BIO_CTRL_FLUSH ? 1 : 0;
}

}  // namespace

void TlsStream::Pieces::Add(void* at, std::size_t length) {
    length = std::min(length, kMostBytes - std::min(bytes, kMostBytes));
    if (Full() || length == 0) return;
    data[count] = at;
    size[count] = length;
    ++count;
    bytes += length;
}

int TlsStream::ReadBio(BIO* bio, char* into, int size) {
    auto& stream = *static_cast<TlsStream*>(BIO_get_data(bio));
    BIO_clear_retry_flags(bio);
    const std::size_t have = stream.inEnd_ - stream.inBegin_;
    if (have == 0) {
        BIO_set_retry_read(bio);
        return -1;
    }
    const std::size_t taken = std::min(have, static_cast<std::size_t>(std::max(size, 0)));
    std::memcpy(into, stream.in_.data() + stream.inBegin_, taken);
    stream.inBegin_ += taken;
    return static_cast<int>(taken);
}

int TlsStream::WriteBio(BIO* bio, const char* from, int size) {
    auto& stream = *static_cast<TlsStream*>(BIO_get_data(bio));
    BIO_clear_retry_flags(bio);
    stream.out_.insert(stream.out_.end(), from, from + std::max(size, 0));
    return size;
}

TlsStream::TlsStream(boost::beast::tcp_stream next, ssl_ctx_st* context) : next_(std::move(next)), context_(context) {}

TlsStream::~TlsStream() {
    SSL_free(tls_);  // and its BIO
}

TlsStream::Step TlsStream::Perform(Kind kind, const Pieces& pieces) {
    if (!tls_ && kind != Kind::Handshake) return {.need = Need::Failed, .failure = asio::error::not_connected};
    if (!tls_) {
        if (MissingOfFirstRecord() > 0) return {.need = Need::Bytes};
        static BIO_METHOD* const kMethod = [] {
            BIO_METHOD* method = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "connection");
            BIO_meth_set_read(method, &TlsStream::ReadBio);
            BIO_meth_set_write(method, &TlsStream::WriteBio);
            BIO_meth_set_ctrl(method, &ControlBio);
            return method;
        }();
        BIO* bio = BIO_new(kMethod);
        tls_ = bio != nullptr ? SSL_new(context_) : nullptr;
        if (!tls_) {
            BIO_free(bio);
            return {.need = Need::Failed, .failure = asio::error::no_memory};
        }
        BIO_set_data(bio, this);
        BIO_set_init(bio, 1);
        SSL_set_bio(tls_, bio, bio);
        SSL_set_accept_state(tls_);
    }
    ERR_clear_error();
    int done = 0;
    std::size_t moved = 0;
    switch (kind) {
        case Kind::Handshake: done = SSL_do_handshake(tls_); break;
        case Kind::Read:
            if (pieces.count == 0) return {};
            done = SSL_read_ex(tls_, pieces.data[0], pieces.size[0], &moved);
            break;
        case Kind::Write: {
            // An answer's pieces, its headers field by field and its body, are joined into one record, in a buffer of
            // the thread's rather than the connection's. The BIO takes whatever it is given, so a write is never left
            // half done.
            if (pieces.count == 0) return {};
            thread_local std::vector<unsigned char> joined;
            const void* from = pieces.data[0];
            if (pieces.count > 1) {
                joined.clear();
                for (std::size_t i = 0; i < pieces.count; ++i) {
                    const auto* piece = static_cast<const unsigned char*>(pieces.data[i]);
                    joined.insert(joined.end(), piece, piece + pieces.size[i]);
                }
                from = joined.data();
            }
            done = SSL_write_ex(tls_, from, pieces.bytes, &moved);
            break;
        }
        case Kind::Shutdown:
            // The closing alert is sent; the client's own is not waited for.
            if (SSL_shutdown(tls_) >= 0) return {};
            break;
    }
    if (done == 1) return {.result = moved};
    switch (SSL_get_error(tls_, done)) {
        case SSL_ERROR_WANT_READ: return {.need = Need::Bytes};
        case SSL_ERROR_ZERO_RETURN: return {.need = Need::Failed, .failure = asio::error::eof};
        case SSL_ERROR_SSL:
            return {.need = Need::Failed,
                    .failure = ErrorCode(static_cast<int>(ERR_get_error()), asio::error::get_ssl_category())};
        default: return {.need = Need::Failed, .failure = asio::ssl::error::stream_truncated};
    }
}

asio::mutable_buffer TlsStream::ReadSpace() {
    // What OpenSSL has not yet taken, the start of a record, moves to the front, so that the buffer never outgrows
    // a record and a read.
    if (inBegin_ > 0) {
        std::memmove(in_.data(), in_.data() + inBegin_, inEnd_ - inBegin_);
        inEnd_ -= inBegin_;
        inBegin_ = 0;
    }
    // Before the first record is whole, exactly what it lacks, so that a client that stalls within it holds no more
    // than it sent.
    std::size_t wanted = tls_ ? 0 : MissingOfFirstRecord();
    if (wanted == 0) wanted = readFilled_ ? kLargeRead : kSmallRead;
    if (in_.size() < inEnd_ + wanted) in_.resize(inEnd_ + wanted);
    return asio::buffer(in_.data() + inEnd_, wanted);
}

// A record's header gives its length. A first record that is no handshake's, or is longer than a record may be, goes
// to OpenSSL as it is, to be refused.
std::size_t TlsStream::MissingOfFirstRecord() const {
    constexpr unsigned char kHandshakeRecord = 22;
    const std::size_t have = inEnd_ - inBegin_;
    if (have < kRecordHeader) return kRecordHeader - have;
    const std::size_t length = (std::size_t{in_[inBegin_ + 3]} << 8) | in_[inBegin_ + 4];
    if (in_[inBegin_] != kHandshakeRecord || length > kLargeRead - kRecordHeader) return 0;
    return kRecordHeader + length - std::min(have, kRecordHeader + length);
}

void TlsStream::Received(std::size_t bytes) {
    readFilled_ = inEnd_ + bytes == in_.size();
    inEnd_ += bytes;
}

void TlsStream::Sent() {
    out_.clear();
}

void TlsStream::Rest() {
    if (inBegin_ == inEnd_ && in_.capacity() > kSmallRead) {
        in_ = {};
        inBegin_ = inEnd_ = 0;
    }
    if (out_.empty() && out_.capacity() > kSmallRead) out_ = {};
    readFilled_ = false;  // the next wait begins small
}

}  // namespace strivix::server

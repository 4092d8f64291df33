#pragma once

#include <cstddef>
#include <vector>

#include <boost/asio/compose.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/tcp_stream.hpp>

struct ssl_st;
struct ssl_ctx_st;
struct bio_st;

namespace strivix::server {

/// TLS on one of the service's connections, through OpenSSL, that costs little while nothing is in flight: a
/// connection pays for what it is sent and sends as it goes, and gives it back once it is done. So a kept connection
/// holds OpenSSL's state of its keys and a kilobyte for its next bytes, and a client that begins a handshake and
/// stalls holds only the part of its first record that has come: OpenSSL meets the connection once that record is
/// whole. Its records go through buffers of its own, by a BIO that OpenSSL reads and writes, while the socket is read
/// and written through `next_layer()`, whose deadlines bound each wait. One operation at a time, as a connection of
/// the service reads a request, then writes its answer.
class TlsStream {
public:
    using executor_type = boost::beast::tcp_stream::executor_type;
    using ErrorCode = boost::system::error_code;

    /// Serves the connection with the certificate and the rules of `context`, which must outlast it.
    TlsStream(boost::beast::tcp_stream next, ssl_ctx_st* context);
    ~TlsStream();
    TlsStream(const TlsStream&) = delete;
    TlsStream& operator=(const TlsStream&) = delete;

    executor_type get_executor() { return next_.get_executor(); }
    boost::beast::tcp_stream& next_layer() { return next_; }

    template <class Handler>
    auto async_handshake(Handler&& handler) {
        return Run<void(ErrorCode)>(Kind::Handshake, {}, std::forward<Handler>(handler));
    }

    template <class Buffers, class Handler>
    auto async_read_some(const Buffers& buffers, Handler&& handler) {
        Pieces pieces;
        for (auto at = boost::asio::buffer_sequence_begin(buffers); at != boost::asio::buffer_sequence_end(buffers);
             ++at) {
            const boost::asio::mutable_buffer buffer(*at);
            if (buffer.size() == 0) continue;
            pieces.Add(buffer.data(), buffer.size());
            break;  // what a record holds is read into one at a time
        }
        return Run<void(ErrorCode, std::size_t)>(Kind::Read, pieces, std::forward<Handler>(handler));
    }

    template <class Buffers, class Handler>
    auto async_write_some(const Buffers& buffers, Handler&& handler) {
        Pieces pieces;
        for (auto at = boost::asio::buffer_sequence_begin(buffers);
             at != boost::asio::buffer_sequence_end(buffers) && !pieces.Full(); ++at) {
            const boost::asio::const_buffer buffer(*at);
            pieces.Add(const_cast<void*>(buffer.data()), buffer.size());
        }
        return Run<void(ErrorCode, std::size_t)>(Kind::Write, pieces, std::forward<Handler>(handler));
    }

    /// Sends the closing alert, without waiting for the client's.
    template <class Handler>
    auto async_shutdown(Handler&& handler) {
        return Run<void(ErrorCode)>(Kind::Shutdown, {}, std::forward<Handler>(handler));
    }

private:
    enum class Kind { Handshake, Read, Write, Shutdown };

    /// The caller's buffers, as many as one record's worth of an answer takes.
    struct Pieces {
        static constexpr std::size_t kMost = 32;             // an answer's headers come field by field
        static constexpr std::size_t kMostBytes = 16 << 10;  // a record's worth
        void* data[kMost] = {};
        std::size_t size[kMost] = {};
        std::size_t count = 0;
        std::size_t bytes = 0;

        bool Full() const { return count == kMost || bytes >= kMostBytes; }
        void Add(void* at, std::size_t length);
    };

    /// What an operation needs next.
    enum class Need { Nothing, Bytes, Failed };
    struct Step {
        Need need = Need::Nothing;
        std::size_t result = 0;  // bytes read or written
        ErrorCode failure{};
    };

    /// Takes OpenSSL as far as it goes with what has come, and leaves what it has to send in `out_`.
    Step Perform(Kind kind, const Pieces& pieces);
    /// Where the next bytes from the socket go, as large as is likely to be needed.
    boost::asio::mutable_buffer ReadSpace();
    void Received(std::size_t bytes);
    /// How many bytes the first record lacks, while OpenSSL has not yet met the connection.
    std::size_t MissingOfFirstRecord() const;
    /// What OpenSSL has to send, and that it was sent.
    bool HasOutput() const { return !out_.empty(); }
    boost::asio::const_buffer Output() const { return boost::asio::buffer(out_); }
    void Sent();
    /// Gives back the buffers that hold nothing.
    void Rest();

    template <class Signature, class Handler>
    auto Run(Kind kind, Pieces pieces, Handler&& handler) {
        return boost::asio::async_compose<Handler, Signature>(Operation{*this, kind, pieces}, handler, next_);
    }

    struct Operation {
        TlsStream& stream;
        Kind kind;
        Pieces pieces;
        enum class Stage { Starting, Reading, Writing, Finishing } stage = Stage::Starting;
        Step last{};

        template <class Self>
        void operator()(Self& self, ErrorCode failure = {}, std::size_t bytes = 0) {
            switch (stage) {
                case Stage::Starting: break;
                case Stage::Reading:
                    if (failure) return Finish(self, failure);
                    stream.Received(bytes);
                    break;
                case Stage::Writing:
                    if (failure) return Finish(self, failure);
                    stream.Sent();
                    if (last.need != Need::Bytes) return Finish(self, last.failure);
                    break;
                case Stage::Finishing: return Complete(self, last.failure);
            }
            last = stream.Perform(kind, pieces);
            // What OpenSSL has written goes first, even a fatal alert.
            if (stream.HasOutput()) {
                stage = Stage::Writing;
                return boost::asio::async_write(stream.next_, stream.Output(), std::move(self));
            }
            if (last.need != Need::Bytes) return Finish(self, last.failure);
            stage = Stage::Reading;
            stream.next_.async_read_some(stream.ReadSpace(), std::move(self));
        }

        // An operation that needed no wait completes as one that did, never within the call that began it.
        template <class Self>
        void Finish(Self& self, ErrorCode failure) {
            stream.Rest();
            if (stage != Stage::Starting) return Complete(self, failure);
            last.failure = failure;
            stage = Stage::Finishing;
            boost::asio::post(stream.next_.get_executor(), std::move(self));
        }

        template <class Self>
        void Complete(Self& self, ErrorCode failure) {
            if constexpr (requires { self.complete(failure, last.result); }) {
                self.complete(failure, failure ? 0 : last.result);
            } else {
                self.complete(failure);
            }
        }
    };

    static int ReadBio(bio_st* bio, char* into, int size);
    static int WriteBio(bio_st* bio, const char* from, int size);

    boost::beast::tcp_stream next_;
    ssl_ctx_st* context_;
    ssl_st* tls_ = nullptr;  // from the first whole record on
    std::vector<unsigned char> in_;
    std::size_t inBegin_ = 0, inEnd_ = 0;  // what has come and OpenSSL has not yet taken
    bool readFilled_ = false;              // the last read filled its space, so that more is likely waiting
    std::vector<unsigned char> out_;
};

}  // namespace strivix::server

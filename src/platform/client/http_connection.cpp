/*
 * Runs each request as one blocking libcurl transfer on a handle borrowed from a small pool, so
 * that open connections carry over to later requests. Send configures the handle afresh, adds what
 * a POST or a GET needs, performs the transfer and gives the handle back. The Transfer on its
 * stack is what libcurl's callbacks work on: Receive fills the body, and ShouldAbort watches the
 * shutdown deadline that all requests share. The pool's mutex and the atomic deadline allow for
 * requests on several threads.
 */
#include "platform/client/http_connection.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include <curl/curl.h>

namespace strivix::platform {
namespace {

using Steady = std::chrono::steady_clock;
using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

constexpr long kConnectSeconds = 10;
constexpr long kStalledSeconds = 20;
constexpr long kMaxRedirects = 5;
constexpr std::size_t kMaxAnswerBytes = 256 << 20;
constexpr std::chrono::seconds kShutdownGrace{2};
constexpr long kMostConnectionSeconds = 25;  // idle, within the 30 that the service keeps a silent connection
constexpr std::size_t kMostIdleHandles = 8;

// Lives on the stack of Send for one transfer. The deadline is a reference, so a transfer that is
// already running sees it change.
struct Transfer {
    const protocol::TransferProgress& progress;
    const std::atomic<Steady::time_point>& deadline;
    std::string body{};
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    // Taking fewer bytes than offered makes libcurl end the transfer with a write error. The limit
    // is 256 MiB, 268435456 bytes, and a body of just that size still passes.
    if (transfer.body.size() + size * count > kMaxAnswerBytes) return 0;
    transfer.body.append(data, size * count);
    if (transfer.progress) transfer.progress(transfer.body.size());
    return size * count;
}

// Called by libcurl again and again during a transfer, even while no data arrives. Anything but
// zero aborts the transfer.
int ShouldAbort(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return Steady::now() > static_cast<Transfer*>(context)->deadline.load() ? 1 : 0;
}

void Configure(CURL* curl, const std::string& url, const HttpConnection::Options& options, Transfer& transfer) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which does not go together with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Together with the next option, this ends a transfer that stays below one byte a second for
    // 20 seconds. A large download that is slow but moving is not cut off.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
    curl_easy_setopt(curl, CURLOPT_MAXAGE_CONN, kMostConnectionSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress reports are off by default, and without this line ShouldAbort would never be
    // called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ShouldAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (!options.trustedCertificates.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, options.trustedCertificates.c_str());
    }
    if (!options.sourceAddress.empty()) {
        curl_easy_setopt(curl, CURLOPT_INTERFACE, ("host!" + options.sourceAddress).c_str());
    }
}

// A POST follows no redirect: it carries the session token.
Headers PreparePost(CURL* curl, const protocol::HttpRequest& request) {
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    // An empty value removes the header that libcurl may add by itself to larger bodies, and with
    // it the wait for the server's go-ahead.
    headers = curl_slist_append(headers, "Expect:");
    if (!request.sessionToken.empty()) {
        headers = curl_slist_append(headers, ("Authorization: Bearer " + request.sessionToken).c_str());
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // The size is given explicitly because libcurl would otherwise measure the body as a C string
    // and stop at its first zero byte.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    // libcurl keeps only the pointer to the body, and the same holds for the header list. The
    // request and the returned Headers must therefore outlive the transfer.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    return {headers, curl_slist_free_all};
}

Headers PrepareGet(CURL* curl, std::string_view url) {
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A download that began over https may not be redirected down to http, while one that began
    // over http may move up.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https") ? "https" : "http,https");
    return {nullptr, curl_slist_free_all};
}

}  // namespace

bool IsWebUrl(std::string_view text) {
    // Taken as unsigned, bytes from 0x80 up, as in UTF-8 text, pass; as negative chars they would
    // fail the comparison with a blank.
    const auto isVisible = [](unsigned char c) { return c > ' ' && c != 0x7F; };
    const bool web = text.starts_with("http://") || text.starts_with("https://");
    return web && !text.ends_with("://") && std::ranges::all_of(text, isVisible);
}

/// Handles of finished transfers. Each keeps the connections that it opened, and their TLS sessions.
class HttpConnection::Handles {
public:
    /// An idle one, with the options of its last transfer forgotten, or a new one.
    Handle Take() {
        {
            const std::scoped_lock lock(mutex_);
            if (!idle_.empty()) {
                Handle handle = std::move(idle_.back());
                idle_.pop_back();
                // An idle handle still points at the header list and Transfer of its last request,
                // which are gone by now. The reset drops those options but keeps the open
                // connections.
                curl_easy_reset(handle.get());
                return handle;
            }
        }
        // A static local is initialised once, even when several threads arrive together, so
        // libcurl's global set-up is complete before the first handle is made.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        return {curl_easy_init(), curl_easy_cleanup};
    }

    void Give(Handle handle) {
        const std::scoped_lock lock(mutex_);
        // When the pool is full, the handle is destroyed instead, which closes its connections.
        if (idle_.size() < kMostIdleHandles) idle_.push_back(std::move(handle));
    }

private:
    std::mutex mutex_;
    std::vector<Handle> idle_;
};

HttpConnection::HttpConnection(Options options) : options_(std::move(options)), handles_(std::make_unique<Handles>()) {}

HttpConnection::~HttpConnection() = default;

protocol::HttpResponse HttpConnection::Send(const protocol::HttpRequest& request,
                                            const protocol::TransferProgress& progress) {
    // Until BeginShutdown the deadline is the latest possible time point, so no request is turned
    // away here.
    if (Steady::now() > deadline_.load()) return {.body = "The game is closing."};
    const std::string url = options_.baseUrl + request.path;
    Transfer transfer{.progress = progress, .deadline = deadline_};
    Handle curl = handles_->Take();
    Configure(curl.get(), url, options_, transfer);
    // Zero means no overall limit to libcurl, which leaves the connect and stall limits and the
    // shutdown deadline.
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    const Headers headers =
        request.method == protocol::Method::Post ? PreparePost(curl.get(), request) : PrepareGet(curl.get(), url);
    const CURLcode result = curl_easy_perform(curl.get());
    long status = 0;
    const char* type = nullptr;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_TYPE, &type);
    // The content type belongs to the handle, so it is copied before the handle goes back to the
    // pool.
    protocol::HttpResponse response{.status = static_cast<int>(status), .contentType = type ? type : ""};
    if (result == CURLE_OK) {
        response.body = std::move(transfer.body);
    } else {
        // Replaces the whole response, so a transfer that broke off after a 200 header keeps
        // neither that status nor its partial body.
        response = {.body = curl_easy_strerror(result)};
    }
    handles_->Give(std::move(curl));
    return response;
}

void HttpConnection::BeginShutdown() {
    // Running transfers notice this through ShouldAbort, and new ones may still start within the
    // two seconds.
    deadline_ = Steady::now() + kShutdownGrace;
}

}  // namespace strivix::platform

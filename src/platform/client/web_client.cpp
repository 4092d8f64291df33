/*
 * Runs web requests either on a channel with a callback or blocking on the caller's thread, and
 * sorts both kinds of answer through ToResult.
 */
#include "platform/client/web_client.h"

namespace strivix::platform {
namespace {

WebResult ToResult(protocol::HttpResponse response) {
    if (response.status == protocol::kHttpNoAnswer) return {};
    // Integer division compares the hundreds, so 204 counts as a success and 304 does not.
    const bool success = response.status / 100 == protocol::kHttpOk / 100;
    return {success ? WebOutcome::Success : WebOutcome::ProtocolError, response.status, std::move(response.body)};
}

}  // namespace

void WebClient::Get(std::string_view address, engine::Callback<const WebResult&> onDone) {
    // The address is copied because the caller's view may be gone when the work runs.
    channel_.Request([this, address = std::string(address)] { return ToResult(downloader_.Get(address)); }, onDone);
}

WebResult WebClient::GetBlocking(std::string_view address, std::chrono::milliseconds timeout) {
    return ToResult(downloader_.Get(address, {}, timeout));
}

}  // namespace strivix::platform

/*
 * Turns an address into a whole URL and sends it through one of two endpoints: the service's,
 * which gets only the path, or the internet's, which gets the whole URL. Text that is not a web
 * URL is answered here, without reaching either.
 */
#include "platform/client/downloader.h"

#include <fmt/format.h>

#include "platform/client/http_connection.h"

namespace strivix::platform {

Downloader::Downloader(std::string serviceUrl, protocol::Endpoint& service, protocol::Endpoint& internet)
    : serviceUrl_(std::move(serviceUrl)), service_(service), internet_(internet) {}

std::string Downloader::UrlOf(std::string_view address) const {
    return address.starts_with('/') ? serviceUrl_ + std::string(address) : std::string(address);
}

protocol::HttpResponse Downloader::Get(std::string_view address, const protocol::TransferProgress& progress,
                                       std::chrono::milliseconds timeout) const {
    const std::string url = UrlOf(address);
    if (!IsWebUrl(url)) return {.body = "Not an http or https address."};
    // The added slash makes the host match in full: with a service on host game, a URL on host
    // gameplus goes to the internet endpoint.
    if (url.starts_with(serviceUrl_ + "/"))
        return service_.Send({.path = url.substr(serviceUrl_.size()), .timeout = timeout}, progress);
    return internet_.Send({.path = url, .timeout = timeout}, progress);
}

std::string DescribeFailure(const protocol::HttpResponse& response) {
    return response.status == protocol::kHttpNoAnswer ? response.body : fmt::format("HTTP status {}", response.status);
}

}  // namespace strivix::platform

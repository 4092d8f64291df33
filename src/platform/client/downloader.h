#pragma once

#include <string>
#include <string_view>

#include "protocol/http.h"

namespace strivix::platform {

/// Sends a download to the game service or out to the web, as its address asks. Blocks; safe on any thread.
class Downloader {
public:
    /// `internet` takes a whole URL as its path.
    Downloader(std::string serviceUrl, protocol::Endpoint& service, protocol::Endpoint& internet);

    /// The whole URL of an address, which may be a path on the service's host.
    std::string UrlOf(std::string_view address) const;
    protocol::HttpResponse Get(std::string_view address, const protocol::TransferProgress& progress = {},
                               std::chrono::milliseconds timeout = {}) const;

private:
    std::string serviceUrl_;
    protocol::Endpoint& service_;
    protocol::Endpoint& internet_;
};

/// Why a download failed, for a log.
std::string DescribeFailure(const protocol::HttpResponse& response);

}  // namespace strivix::platform

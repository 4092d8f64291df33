#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/steering.h"
#include "protocol/http.h"

namespace strivix::platform {

/// The network between the game and an endpoint, with the faults that the steering asks for.
class SteeredEndpoint final : public protocol::Endpoint {
public:
    explicit SteeredEndpoint(std::shared_ptr<protocol::Endpoint> inner) : inner_(std::move(inner)) {}

    void SetSteering(const Steering& steering);

    protocol::HttpResponse Send(const protocol::HttpRequest& request,
                                const protocol::TransferProgress& progress = {}) override;

    /// The body of the last request that reached the endpoint at this path, such as "/api/RegisterForPush".
    std::optional<std::string> LastRequest(std::string_view path);

private:
    Steering CurrentSteering();

    std::shared_ptr<protocol::Endpoint> inner_;
    std::mutex mutex_;
    Steering steering_;  ///< A copy, since requests run on other threads.
    std::map<std::string, std::string, std::less<>> lastRequests_;
};

}  // namespace strivix::platform

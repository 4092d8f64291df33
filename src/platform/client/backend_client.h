#pragma once

#include <string>

#include "engine/scene/service_channel.h"
#include "platform/backend.h"
#include "protocol/http.h"

namespace strivix::platform {

/// The backend over any endpoint, embedded or remote.
class BackendClient final : public Backend {
public:
    /// The country is reported with each login.
    BackendClient(protocol::Endpoint& endpoint, std::string countryCode);

    bool IsLoggedIn() const override { return !sessionToken_.empty(); }
    const std::string& PlayerId() const override { return playerId_; }
    void ForgetCredentials() override;

private:
    void Post(std::string_view operation, engine::Json request, Deliver deliver, OnError onError) override;
    void SignIn(engine::Json& loginResult);

    protocol::Endpoint& endpoint_;
    std::string countryCode_;
    std::string playerId_;
    std::string sessionToken_;
    engine::ServiceChannel channel_;
};

}  // namespace strivix::platform

#pragma once

#include <string>

#include "engine/scene/service_channel.h"
#include "platform/backend.h"
#include "protocol/http.h"

namespace strivix::platform {

/// The backend over any endpoint, embedded or remote.
class BackendClient final : public Backend, public engine::Tracked {
public:
    /// The country is reported with each login. The focus is the current world's.
    BackendClient(protocol::Endpoint& endpoint, std::string countryCode);

    bool IsLoggedIn() const override { return !sessionToken_.empty(); }
    const std::string& PlayerId() const override { return playerId_; }
    void ForgetCredentials() override;

    void SetFocusTimeCollection(bool enabled) override;
    bool CollectsFocusTime() const override { return collectsFocusTime_; }
    double CollectedFocusSeconds() const override { return focusSeconds_; }

private:
    void Post(std::string_view operation, engine::Json request, Deliver deliver, OnError onError) override;
    void SignIn(engine::Json& loginResult);
    void OnFocus(bool focused);

    protocol::Endpoint& endpoint_;
    std::string countryCode_;
    std::string playerId_;
    std::string sessionToken_;
    engine::ServiceChannel channel_;
    bool collectsFocusTime_ = true;
    double focusedSince_ = 0;
    double focusSeconds_ = 0;
};

}  // namespace strivix::platform

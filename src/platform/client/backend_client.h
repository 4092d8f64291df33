#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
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

    bool IsLoggedIn() const override { return session_.IsOpen(); }
    const std::string& PlayerId() const override { return playerId_; }
    void ForgetCredentials() override;
    protocol::Proof ProofOfWayIn() const override { return session_.Proof(); }

    void SetFocusTimeCollection(bool enabled) override;
    bool CollectsFocusTime() const override { return collectsFocusTime_; }
    double CollectedFocusSeconds() const override { return focusSeconds_; }

private:
    /// The session that calls act for, and the login that began it, which the channel's thread repeats when the
    /// service says that the session has ended: after a while without use, after a while in all, or once a way into
    /// the account has changed elsewhere. The player is not asked, and the call that heard it is sent again.
    class Session {
    public:
        struct Current {
            std::string token;
            std::uint64_t generation = 0;
        };
        Current Get() const;
        bool IsOpen() const;
        protocol::Proof Proof() const;
        /// After a login's answer. `login` is how to begin it again, if it can be repeated, and `proof` what shows
        /// that the player holds its way in.
        void Begin(std::string playerId, std::string token, std::optional<protocol::HttpRequest> login,
                   protocol::Proof proof);
        void End();
        /// On the channel's thread: a token that the service takes in place of `ended`, from a session of the same
        /// player, or nothing if there is none, as when the player has logged out or in since.
        std::optional<std::string> Renew(protocol::Endpoint& endpoint, const Current& ended);

    private:
        mutable std::mutex mutex_;
        std::string playerId_;
        Current current_;
        std::optional<protocol::HttpRequest> login_;
        protocol::Proof proof_;
    };

    void Post(std::string_view operation, engine::Json request, Deliver deliver, OnError onError) override;
    void SignIn(engine::Json& loginResult, const std::optional<protocol::HttpRequest>& login, protocol::Proof proof);
    void OnFocus(bool focused);

    protocol::Endpoint& endpoint_;
    std::string countryCode_;
    std::string playerId_;
    Session session_;
    engine::ServiceChannel channel_;
    bool collectsFocusTime_ = true;
    double focusedSince_ = 0;
    double focusSeconds_ = 0;
};

}  // namespace strivix::platform

#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/json/record.h"
#include "protocol/accounts.h"
#include "protocol/error.h"

namespace strivix::platform {

/// The client of the game service. The operations are the request records of src/protocol:
///
///     platform::Get().backend.Call(protocol::GetTitleData{.keys = {"links"}},
///                                  {this, [this](const protocol::DataResult& result) { ... }},
///                                  {this, [this](const protocol::Error& error) { ... }});
///
/// Exactly one of the two callbacks runs, on a later frame and in request order. Either may be empty.
/// A login's answer signs the client in: the calls made after it act for that player. A change of the ways into the
/// account that brings no proof of its own is sent with that of the way in that began the session.
class Backend {
public:
    using OnError = engine::Callback<const protocol::Error&>;
    template <class Request>
    using OnResult = engine::Callback<const typename Request::Result&>;

    virtual ~Backend() = default;

    template <protocol::Operation Request>
    void Call(Request request, OnResult<Request> onResult = {}, OnError onError = {}) {
        if constexpr (protocol::ChangesWaysIn<Request>) {
            if (request.proof.secret.empty()) request.proof = ProofOfWayIn();
        }
        Post(
            Request::kName, engine::ToJson(request),
            [onResult = std::move(onResult)](const engine::Json& answer) {
                const auto result = engine::FromJson<typename Request::Result>(answer);
                if (result) onResult(*result);
                return result.has_value();
            },
            std::move(onError));
    }

    virtual bool IsLoggedIn() const = 0;
    /// Empty while nobody is logged in.
    virtual const std::string& PlayerId() const = 0;
    virtual void ForgetCredentials() = 0;
    /// What proves that the player holds the way in that began the session: its custom id or its sign-in provider's
    /// code, never a password, which the client does not keep. Empty while nobody is logged in, and after a login by
    /// password.
    virtual protocol::Proof ProofOfWayIn() const = 0;

    /// Backend libraries measure, unless told not to, how long the game keeps the focus. On at the start.
    virtual void SetFocusTimeCollection(bool enabled) = 0;
    virtual bool CollectsFocusTime() const = 0;
    /// What has been measured while collecting: the seconds of the focus periods that have ended.
    virtual double CollectedFocusSeconds() const = 0;

protected:
    /// Hands the answer to the caller, or returns false if it is not the record that the operation promises.
    using Deliver = std::function<bool(const engine::Json& answer)>;

    virtual void Post(std::string_view operation, engine::Json request, Deliver deliver, OnError onError) = 0;
};

}  // namespace strivix::platform

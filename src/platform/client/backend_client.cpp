#include "platform/client/backend_client.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace strivix::platform {
namespace {

using engine::Json;
using protocol::Error;
using protocol::ErrorCode;

constexpr std::string_view kLoginPrefix = "LoginWith";

Error Unreadable(int status) {
    return Error::Make(ErrorCode::ConnectionFailure, fmt::format("The service's answer is unreadable ({}).", status));
}

struct Outcome {
    std::optional<Json> answer;
    Error error;  // without an answer
};

Outcome Read(const protocol::HttpResponse& response) {
    if (response.status == protocol::kHttpNoAnswer) {
        return {.error = Error::Make(ErrorCode::ConnectionFailure, response.body)};
    }
    std::optional<Json> body = Json::Parse(response.body);
    if (!body || !body->IsObject()) return {.error = Unreadable(response.status)};
    if (response.Ok()) return {.answer = std::move(body)};
    const std::optional<Error> error = engine::FromJson<Error>(*body);
    return {.error = error && !error->name.empty() ? *error : Unreadable(response.status)};
}

}  // namespace

BackendClient::BackendClient(protocol::Endpoint& endpoint, std::string countryCode)
    : endpoint_(endpoint), countryCode_(std::move(countryCode)) {
    engine::World& world = engine::World::Current();
    focusedSince_ = world.GetClock().Seconds();
    world.onFocus.Add(this, [this](bool focused) { OnFocus(focused); });
}

void BackendClient::SetFocusTimeCollection(bool enabled) {
    collectsFocusTime_ = enabled;
    focusedSince_ = engine::World::Current().GetClock().Seconds();
}

void BackendClient::OnFocus(bool focused) {
    if (!collectsFocusTime_) return;
    const double now = engine::World::Current().GetClock().Seconds();
    if (focused) {
        focusedSince_ = now;
        return;
    }
    focusSeconds_ += now - focusedSince_;
    engine::LogInfo("The game kept the focus for {:.1f} s", now - focusedSince_);
}

void BackendClient::ForgetCredentials() {
    playerId_.clear();
    sessionToken_.clear();
}

void BackendClient::Post(std::string_view operation, Json request, Deliver deliver, OnError onError) {
    const bool login = operation.starts_with(kLoginPrefix);
    if (login && request["countryCode"].AsString().empty()) request.Set("countryCode", countryCode_);
    // The token is taken now: a save asked for just before a logout still belongs to its player.
    const protocol::HttpRequest http{.method = protocol::Method::Post,
                                     .path = fmt::format("{}{}", protocol::kApiPrefix, operation),
                                     .sessionToken = login ? "" : sessionToken_,
                                     .body = request.Dump()};
    channel_.Run([this, http, login, deliver, onError](const engine::ServiceChannel::Post& post) {
        post([this, login, deliver, onError, outcome = Read(endpoint_.Send(http))]() mutable {
            if (!outcome.answer) return onError(outcome.error);
            if (login) SignIn(*outcome.answer);
            if (!deliver(*outcome.answer)) onError(Unreadable(protocol::kHttpOk));
        });
    });
}

// Takes the token out of the answer, which the game may log.
void BackendClient::SignIn(Json& loginResult) {
    playerId_ = loginResult["playerId"].AsString();
    sessionToken_ = loginResult.Take("sessionToken").AsString();
}

}  // namespace strivix::platform

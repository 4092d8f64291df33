/*
 * Sends the game's requests to the endpoint on a channel's thread and posts the outcomes back.
 * Post builds the request and takes the session at the time of the call; the worker sends it, and
 * if the session has ended, Session::Renew repeats the stored login and the call goes out once
 * more. A login's answer passes through SignIn, which begins a new session before the caller hears
 * of it. Both threads use Session, so its mutex guards every access, and its generation number
 * tells one session from the next.
 */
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

// Operations whose names begin like this count as logins: they carry the country, go out without a
// session token and begin a session when they succeed.
constexpr std::string_view kLoginPrefix = "LoginWith";

Error Unreadable(int status) {
    return Error::Make(ErrorCode::ConnectionFailure, fmt::format("The service's answer is unreadable ({}).", status));
}

struct Outcome {
    std::optional<Json> answer;
    Error error;  // without an answer
};

// Sorts a response into an answer or an error. Without any answer, the body holds the text of the
// failure. A body that is not a JSON object is unreadable whatever its status, and so is a failure
// whose record has no name.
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

bool SessionHasEnded(const Outcome& outcome) {
    return !outcome.answer && outcome.error.code == ErrorCode::NotAuthenticated;
}

/// The login to repeat when its session ends: never one with a password, which the client does not keep; and never
/// one that creates an account, so that a way in that has gone elsewhere opens nothing new.
std::optional<protocol::HttpRequest> Repeatable(std::string_view operation, protocol::HttpRequest login) {
    if (operation == protocol::LoginWithEmail::kName) return std::nullopt;
    std::optional<Json> body = Json::Parse(login.body);
    if (!body || !body->IsObject()) return std::nullopt;
    // Changed only where the field exists, so that a login without it is repeated as it was.
    if (body->Find("createAccount")) body->Set("createAccount", false);
    login.body = body->Dump();
    return login;
}

/// What a later change of the ways in shows to prove the way in of this login: the custom id or the provider's code
/// that it gave. A password is never kept.
protocol::Proof ProofOf(std::string_view operation, const Json& login) {
    if (operation == protocol::LoginWithCustomId::kName) {
        return {protocol::IdentityKind::CustomId, login["customId"].AsString()};
    }
    if (operation != protocol::LoginWithProvider::kName) return {};
    const auto provider = engine::FromJson<protocol::LoginWithProvider>(login);
    return provider ? protocol::Proof{provider->provider, provider->code} : protocol::Proof{};
}

}  // namespace

// Token and generation are copied under one lock, so the pair always belongs to the same session.
BackendClient::Session::Current BackendClient::Session::Get() const {
    const std::scoped_lock lock(mutex_);
    return current_;
}

bool BackendClient::Session::IsOpen() const {
    const std::scoped_lock lock(mutex_);
    return !current_.token.empty();
}

protocol::Proof BackendClient::Session::Proof() const {
    const std::scoped_lock lock(mutex_);
    return proof_;
}

void BackendClient::Session::Begin(std::string playerId, std::string token, std::optional<protocol::HttpRequest> login,
                                   protocol::Proof proof) {
    const std::scoped_lock lock(mutex_);
    playerId_ = std::move(playerId);
    // The higher generation makes a Renew that is still at work for the previous session give up
    // instead of overwriting this token.
    current_ = {.token = std::move(token), .generation = current_.generation + 1};
    login_ = std::move(login);
    proof_ = std::move(proof);
}

void BackendClient::Session::End() {
    const std::scoped_lock lock(mutex_);
    playerId_.clear();
    // The token is left empty, which closes the session, and the generation still rises so that a
    // renewal under way cannot reopen it.
    current_ = {.generation = current_.generation + 1};
    login_.reset();
    proof_ = {};
}

std::optional<std::string> BackendClient::Session::Renew(protocol::Endpoint& endpoint, const Current& ended) {
    std::unique_lock lock(mutex_);
    // Refuses if the player has logged out or in since the call was made, or if the login cannot
    // be repeated.
    if (current_.generation != ended.generation || current_.token.empty() || !login_) return std::nullopt;
    // Two calls may both have been made with token A. The first to fail renews it to B; the second
    // finds B here and needs no login of its own.
    if (current_.token != ended.token) return current_.token;  // an earlier call has renewed it
    // Copies are taken because Begin or End may change the members while the lock is released.
    const protocol::HttpRequest login = *login_;
    const std::string playerId = playerId_;
    lock.unlock();  // the game may go on asking meanwhile
    const Outcome outcome = Read(endpoint.Send(login));
    lock.lock();
    // The generation is compared again since the lock was free during the request. If it was 3 and
    // a logout has made it 4, the new token is thrown away.
    if (!outcome.answer || current_.generation != ended.generation) return std::nullopt;
    if ((*outcome.answer)["playerId"].AsString() != playerId) {
        engine::LogWarning("The session has ended, and its way in now opens another account: the calls are refused");
        // Without a stored login, later calls are refused at once and do not repeat this attempt.
        login_.reset();
        return std::nullopt;
    }
    current_.token = (*outcome.answer)["sessionToken"].AsString();
    engine::LogInfo("The session had ended; the game has logged in again");
    return current_.token;
}

BackendClient::BackendClient(protocol::Endpoint& endpoint, std::string countryCode)
    : endpoint_(endpoint), countryCode_(std::move(countryCode)) {
    engine::World& world = engine::World::Current();
    focusedSince_ = world.GetClock().Seconds();
    world.onFocus.Add(this, [this](bool focused) { OnFocus(focused); });
}

void BackendClient::SetFocusTimeCollection(bool enabled) {
    collectsFocusTime_ = enabled;
    // Restarting the period here keeps the time spent with collection off out of the sum when it
    // is turned on again.
    focusedSince_ = engine::World::Current().GetClock().Seconds();
}

void BackendClient::OnFocus(bool focused) {
    if (!collectsFocusTime_) return;
    const double now = engine::World::Current().GetClock().Seconds();
    if (focused) {
        focusedSince_ = now;
        return;
    }
    // Only a period that ends is added: focus gained at 10 s and lost at 25 s adds 15.
    focusSeconds_ += now - focusedSince_;
    engine::LogInfo("The game kept the focus for {:.1f} s", now - focusedSince_);
}

void BackendClient::ForgetCredentials() {
    // This copy serves PlayerId on the game's side without a lock; Session keeps its own for the
    // worker to compare.
    playerId_.clear();
    session_.End();
}

void BackendClient::Post(std::string_view operation, Json request, Deliver deliver, OnError onError) {
    const bool login = operation.starts_with(kLoginPrefix);
    // A country that the request already names is kept.
    if (login && request["countryCode"].AsString().empty()) request.Set("countryCode", countryCode_);
    // The session is taken now: a save asked for just before a logout still belongs to its player.
    const Session::Current session = login ? Session::Current() : session_.Get();
    const protocol::HttpRequest http{.method = protocol::Method::Post,
                                     .path = fmt::format("{}{}", protocol::kApiPrefix, operation),
                                     .sessionToken = session.token,
                                     .body = request.Dump()};
    const std::optional<protocol::HttpRequest> repeatable = login ? Repeatable(operation, http) : std::nullopt;
    const protocol::Proof proof = login ? ProofOf(operation, request) : protocol::Proof{};
    channel_.Run(
        [this, http, session, login, repeatable, proof, deliver, onError](const engine::ServiceChannel::Post& post) {
            Outcome outcome = Read(endpoint_.Send(http));
            // A failed login is not renewed. Any other call is repeated once at most: if the
            // second attempt fails too, or there is no new token, the caller gets the error.
            if (!login && SessionHasEnded(outcome)) {
                if (const std::optional<std::string> token = session_.Renew(endpoint_, session)) {
                    protocol::HttpRequest again = http;
                    again.sessionToken = *token;
                    outcome = Read(endpoint_.Send(again));
                }
            }
            post([this, login, repeatable, proof, deliver, onError, outcome = std::move(outcome)]() mutable {
                if (!outcome.answer) return onError(outcome.error);
                // Signing in comes before the delivery, so that calls made from the caller's
                // callback already act for the new player.
                if (login) SignIn(*outcome.answer, repeatable, proof);
                // A false return means that the result callback has not run, so reporting the
                // error still leaves the caller with exactly one callback.
                if (!deliver(*outcome.answer)) onError(Unreadable(protocol::kHttpOk));
            });
        });
}

// Takes the token out of the answer, which the game may log.
void BackendClient::SignIn(Json& loginResult, const std::optional<protocol::HttpRequest>& login,
                           protocol::Proof proof) {
    playerId_ = loginResult["playerId"].AsString();
    session_.Begin(playerId_, loginResult.Take("sessionToken").AsString(), login, std::move(proof));
}

}  // namespace strivix::platform

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/files.h"
#include "protocol/accounts.h"
#include "protocol/data.h"
#include "protocol/error.h"
#include "protocol/http.h"

namespace strivix {

inline void PutFile(const engine::Path& file, std::string_view bytes) {
    ASSERT_TRUE(engine::WriteFile(file, bytes, engine::Durability::Cached)) << file;
}

/// One player who calls an endpoint directly and waits for each answer. As the game's client does, it sends a change
/// of the ways in that brings no proof of its own with `proof`, the custom id that it logged in with.
struct ServiceCaller {
    protocol::Endpoint& endpoint;
    std::string token{};
    std::string playerId{};
    protocol::Proof proof{};

    template <protocol::Operation Request>
    protocol::HttpRequest Write(Request request) const {
        if constexpr (protocol::ChangesWaysIn<Request>) {
            if (request.proof.secret.empty()) request.proof = proof;
        }
        return {protocol::Method::Post, "/api/" + std::string(Request::kName), token, engine::ToJsonText(request)};
    }

    template <protocol::Operation Request>
    protocol::HttpResponse Send(const Request& request) const {
        return endpoint.Send(Write(request));
    }

    /// Fails the test if the request is refused.
    template <protocol::Operation Request>
    Request::Result Call(const Request& request) const {
        const protocol::HttpResponse response = Send(request);
        EXPECT_TRUE(response.Ok()) << Request::kName << ": " << response.body;
        return engine::FromJsonText<typename Request::Result>(response.body).value_or(typename Request::Result());
    }

    static ServiceCaller LoggedIn(protocol::Endpoint& endpoint, const std::string& customId) {
        const protocol::LoginResult login = ServiceCaller{endpoint}.Call(protocol::LoginWithCustomId{customId, true});
        return {endpoint, login.sessionToken, login.playerId, {protocol::IdentityKind::CustomId, customId}};
    }

    protocol::HttpResponse Save(const std::string& value) const {
        return Send(protocol::UpdateUserData{.data = {{"save", value}}});
    }
    std::string Load() const { return Call(protocol::GetUserData{.keys = {"save"}}).data["save"]; }
};

}  // namespace strivix

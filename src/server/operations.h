#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "protocol/operation.h"
#include "server/call.h"
#include "server/refusal.h"

namespace strivix::server {

enum class Access { Anyone, LoggedIn };

/// The API: each operation's handler, by name.
class Operations {
public:
    struct Entry {
        Access access;
        std::function<engine::Json(Call&, const engine::Json& request)> run;
    };

    template <protocol::Operation Request>
    void Add(typename Request::Result (*handler)(Call&, const Request&), Access access = Access::LoggedIn) {
        entries_[std::string(Request::kName)] = {access, [handler](Call& call, const engine::Json& json) {
                                                     return engine::ToJson(handler(call, Read<Request>(json)));
                                                 }};
    }

    /// Null for an unknown name.
    const Entry* Find(std::string_view name) const {
        const auto entry = entries_.find(name);
        return entry != entries_.end() ? &entry->second : nullptr;
    }

private:
    template <class Request>
    static Request Read(const engine::Json& json) {
        std::string error;
        std::optional<Request> request = engine::FromJson<Request>(json, &error);
        if (!request) throw Refusal(protocol::ErrorCode::InvalidRequest, error);
        return std::move(*request);
    }

    std::map<std::string, Entry, std::less<>> entries_;
};

/// One for each file of operations/.
void AddLoginOperations(Operations& operations);
void AddProfileOperations(Operations& operations);
void AddDataOperations(Operations& operations);
void AddLeaderboardOperations(Operations& operations);
void AddCloudFunctionOperations(Operations& operations);
void AddRelayOperations(Operations& operations);

}  // namespace strivix::server

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/json/json_limits.h"
#include "protocol/operation.h"
#include "server/call.h"
#include "server/refusal.h"

namespace strivix::server {

enum class Access { Anyone, LoggedIn };

/// What an operation's request may hold, so that a body costs a bounded multiple of its size. A larger one is refused
/// before it is parsed, and one with more values or deeper nesting while it is.
struct RequestBounds {
    std::size_t bytes = 64 << 10;
    engine::JsonLimits json{.depth = 16, .values = 1024};
};

/// The API: each operation's handler, by name.
class Operations {
public:
    struct Entry {
        Access access;
        Effect effect;
        RequestBounds bounds;
        /// Takes the parsed request, and lets go of it once it has been read into the operation's record.
        std::function<engine::Json(Call&, engine::Json&& request)> run;
    };

    /// An operation that only reads says so, and is then served beside the writes, on a reader that refuses them.
    template <protocol::Operation Request>
    void Add(typename Request::Result (*handler)(Call&, const Request&), Access access = Access::LoggedIn,
             Effect effect = Effect::Writes, RequestBounds bounds = {}) {
        entries_[std::string(Request::kName)] = {access, effect, bounds, [handler](Call& call, engine::Json&& json) {
                                                     const Request request = Read<Request>(json);
                                                     json = {};  // before the handler waits for the database
                                                     return engine::ToJson(handler(call, request));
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

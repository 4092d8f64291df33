// Time, title data and user data.
#include <set>

#include <fmt/format.h>

#include "server/operations.h"
#include "server/user_data.h"

namespace strivix::server {
namespace {

using namespace protocol;

constexpr std::size_t kMaxKeyLength = 100;
constexpr std::size_t kMaxKeysPerRequest = 64;
constexpr int kMaxKeysPerPlayer = 64;
constexpr std::size_t kMaxValueBytes = 1 << 20;
// What one account may keep, keys and values together: the game's save, which takes about 8 KiB, a thousand times over.
// The service's own keys may take it further, and a write that takes it no further is never refused for it.
constexpr std::int64_t kMaxBytesPerPlayer = 8 << 20;
// What one read may carry: a save and the support data beside it, with room to spare. An answer is held whole until it
// is sent, so more is read in several calls.
constexpr std::size_t kMaxReadBytes = 4 << 20;

void RequireFewKeys(std::size_t count, std::string_view field) {
    Require(count <= kMaxKeysPerRequest, field, fmt::format("must have at most {} keys", kMaxKeysPerRequest));
}

std::set<std::string> DistinctKeys(const std::vector<std::string>& keys) {
    RequireFewKeys(keys.size(), "keys");
    return {keys.begin(), keys.end()};
}

void RequireWritable(const std::string& key) {
    RequireText(key, "key", 1, kMaxKeyLength);
    if (key == kSupportDataKey || key == kPvpDataKey) {
        throw Refusal(ErrorCode::NotAllowed, fmt::format("Only the service writes \"{}\".", key));
    }
}

TimeResult OnGetTime(Call& call, const GetTime&) {
    return {call.Now().ToUnixMilliseconds()};
}

DataResult OnGetTitleData(Call& call, const GetTitleData& request) {
    DataResult result;
    for (const std::string& key : DistinctKeys(request.keys)) {
        if (auto value = call.GetTitleData(key)) result.data[key] = std::move(*value);
    }
    return result;
}

DataResult OnGetUserData(Call& call, const GetUserData& request) {
    const bool own = request.playerId.empty() || request.playerId == call.PlayerId();
    const UserData userData(call.Records(), own ? call.PlayerId() : request.playerId);
    DataResult result;
    std::size_t bytes = 0;
    for (const std::string& key : DistinctKeys(request.keys)) {
        auto entry = userData.Get(key);
        if (!entry || (!own && entry->permission != DataPermission::Public)) continue;
        if ((bytes += entry->value.size()) > kMaxReadBytes) {
            throw Refusal(
                ErrorCode::TooLarge,
                fmt::format("The values come to more than {} MiB: ask for fewer at once.", kMaxReadBytes >> 20));
        }
        result.data[key] = std::move(entry->value);
    }
    return result;
}

std::int64_t AccountAge(Call& call) {
    auto row = call.Records().Query("SELECT created_at FROM players WHERE id = ?", call.PlayerId());
    return row.Step() ? call.Now().ToUnixSeconds() - row.Int64(0) : 0;
}

// Refuses, before anything is written, a write that would take the account past its quota, or one that makes a
// newcomer's account store more once the disk is down to its reserve. A write that stores no more is never refused so.
void RequireRoom(Call& call, const UserData& userData, const UpdateUserData& request) {
    std::int64_t growth = 0;
    std::set<std::string_view> replaced;
    for (const std::string& key : request.keysToRemove) {
        if (replaced.insert(key).second) growth -= userData.BytesOf(key);
    }
    for (const auto& [key, value] : request.data) {
        if (replaced.insert(key).second) growth -= userData.BytesOf(key);
        growth += static_cast<std::int64_t>(key.size() + value.size());
    }
    if (growth <= 0) return;
    if (userData.Bytes() + growth > kMaxBytesPerPlayer) {
        throw Refusal(ErrorCode::QuotaExceeded,
                      fmt::format("An account keeps at most {} MiB of data: remove some before saving more.",
                                  kMaxBytesPerPlayer >> 20));
    }
    call.Storage().AdmitGrowth(call.Peer(), [&] { return AccountAge(call); });
}

Done OnUpdateUserData(Call& call, const UpdateUserData& request) {
    RequireFewKeys(request.data.size() + request.keysToRemove.size(), "data");
    Require(request.permission == DataPermission::Private || request.permission == DataPermission::Public, "permission",
            "must be 0 or 1");
    for (const std::string& key : request.keysToRemove) RequireWritable(key);
    for (const auto& [key, value] : request.data) {
        RequireWritable(key);
        if (value.size() > kMaxValueBytes) throw Refusal(ErrorCode::TooLarge, "A value is too large.");
    }
    UserData userData(call.Records(), call.PlayerId());
    RequireRoom(call, userData, request);
    const int keysBefore = userData.Count();
    for (const std::string& key : request.keysToRemove) userData.Remove(key);
    for (const auto& [key, value] : request.data) userData.Set(key, value, request.permission);
    // The service's own keys may take a player past the limit, which must not stop the saves.
    if (userData.Count() > std::max(keysBefore, kMaxKeysPerPlayer)) {
        throw Refusal(ErrorCode::QuotaExceeded, fmt::format("An account keeps at most {} keys.", kMaxKeysPerPlayer));
    }
    return {};
}

}  // namespace

void AddDataOperations(Operations& operations) {
    operations.Add(OnGetTime, Access::LoggedIn, Effect::ReadsOnly);
    operations.Add(OnGetTitleData, Access::LoggedIn, Effect::ReadsOnly);
    operations.Add(OnGetUserData, Access::LoggedIn, Effect::ReadsOnly);
    operations.Add(OnUpdateUserData, Access::LoggedIn, Effect::Writes, {.bytes = protocol::kMaxRequestBytes});
}

}  // namespace strivix::server

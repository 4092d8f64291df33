#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/operation.h"

namespace strivix::protocol {

/// User data that a player reads and only the service's operator writes.
constexpr std::string_view kSupportDataKey = "userSupportData";
/// User data that holds tickets and rating; only cloud functions write it.
constexpr std::string_view kPvpDataKey = "pvp";
/// The player's save document.
constexpr std::string_view kSaveDataKey = "userPersonalData";

struct TimeResult {
    std::int64_t unixMilliseconds = 0;
    ENGINE_RECORD(unixMilliseconds)
};

struct GetTime {
    static constexpr std::string_view kName = "GetTime";
    using Result = TimeResult;
    ENGINE_RECORD()
};

/// Texts by key. A key that was asked for and does not exist is left out.
struct DataResult {
    std::map<std::string, std::string> data;
    ENGINE_RECORD(data)
};

struct GetTitleData {
    static constexpr std::string_view kName = "GetTitleData";
    using Result = DataResult;
    std::vector<std::string> keys{};  // may repeat
    ENGINE_RECORD(keys)
};

ENGINE_ENUM(DataPermission, Private, Public)

struct GetUserData {
    static constexpr std::string_view kName = "GetUserData";
    using Result = DataResult;
    std::vector<std::string> keys{};
    std::string playerId{};  // empty for the caller; of anyone else only the public values are seen
    ENGINE_RECORD(keys, playerId)
};

/// Writes and removes the caller's values: all of them or none.
struct UpdateUserData {
    static constexpr std::string_view kName = "UpdateUserData";
    using Result = Done;
    std::map<std::string, std::string> data{};
    std::vector<std::string> keysToRemove{};
    DataPermission permission = DataPermission::Private;
    ENGINE_RECORD(data, keysToRemove, permission)
};

}  // namespace strivix::protocol

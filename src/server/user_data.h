#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/sqlite.h"
#include "protocol/data.h"

namespace strivix::server {

/// One player's texts by key. It checks no rights: that is for the operations.
class UserData {
public:
    struct Entry {
        std::string value;
        protocol::DataPermission permission;
    };

    UserData(engine::Database& database, std::string playerId) : database_(database), playerId_(std::move(playerId)) {}

    std::optional<Entry> Get(std::string_view key) const;
    void Set(std::string_view key, std::string_view value,
             protocol::DataPermission permission = protocol::DataPermission::Private);
    void Remove(std::string_view key);
    int Count() const;
    /// What the keys and values take together, in bytes of UTF-8; of one key, 0 if there is none.
    std::int64_t Bytes() const;
    std::int64_t BytesOf(std::string_view key) const;

private:
    engine::Database& database_;
    std::string playerId_;
};

}  // namespace strivix::server

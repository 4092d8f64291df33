#pragma once

#include <string>
#include <string_view>

namespace strivix::server {

/// Argon2id with a random salt. Both take tens of milliseconds by design: call them outside a transaction.
std::string HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);

}  // namespace strivix::server

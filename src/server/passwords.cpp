#include "server/passwords.h"

#include <array>
#include <mutex>
#include <stdexcept>

#include <sodium.h>

namespace strivix::server {
namespace {

// Each hash takes 64 MiB, so a flood of logins waits in line instead of exhausting the memory.
std::mutex oneHashAtATime;

void RequireSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

}  // namespace

std::string HashPassword(std::string_view password) {
    RequireSodium();
    const std::scoped_lock lock(oneHashAtATime);
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("no memory to hash a password");
    }
    return hash.data();
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
    RequireSodium();
    const std::scoped_lock lock(oneHashAtATime);
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace strivix::server

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// BLAKE2b-256 as 64 hex digits. Fast by design: for content and random tokens, not for passwords that people chose.
std::string HashToHex(std::string_view bytes);

/// Compares secrets in a time that does not tell where they differ.
bool SecretsEqual(std::string_view a, std::string_view b);

// Unpredictable values from the operating system. They ignore the game's seed.
std::string RandomBytes(std::size_t count);
std::string RandomHex(std::size_t byteCount);
/// A version 4 UUID, such as "0f8fad5b-d9cb-469f-a165-70867728950e".
std::string NewGuid();

/// Authenticated encryption under a key made from a password and a salt. The key is one hash away from them: they ship
/// inside the program, so stretching would cost start-up time and stop nobody.
class Cipher {
public:
    Cipher(std::string_view password, std::string_view salt);

    /// Base64 text, different at every call.
    std::string Seal(std::string_view plain) const;
    /// Nothing when the text was altered or sealed under another key.
    std::optional<std::string> Open(std::string_view sealed) const;
    /// A keyed hash in hex: always the same for one name, and telling nothing about it.
    std::string Disguise(std::string_view name) const;

private:
    using Key = std::array<unsigned char, 32>;

    Key sealingKey_{};
    Key namingKey_{};
};

}  // namespace engine

/*
 * Wraps libsodium for text encoding, hashing, random values and sealing, with raw bytes carried in
 * std::string. Hash and RandomBytes initialise the library before using it, and the Cipher
 * constructor goes through Hash before it derives its two keys. Seal and Open share one key and
 * the layout of nonce, then MAC and ciphertext; Disguise uses the other.
 */
#include "engine/core/crypto.h"

#include <sodium.h>

#include <span>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kBase64Variant = sodium_base64_VARIANT_ORIGINAL;
constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kSealOverheadBytes = kNonceBytes + crypto_secretbox_MACBYTES;

void RequireSodium() {
    // sodium_init gives 1 when the library is already initialised, so only a negative result is a
    // failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not be initialised");
}

const unsigned char* In(std::string_view bytes) {
    // An empty view may hold a null pointer, so it is swapped for a valid one.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Hash(std::string_view bytes, std::span<const unsigned char> key = {}) {
    RequireSodium();
    std::string hash(crypto_generichash_BYTES, '\0');
    crypto_generichash(Out(hash), hash.size(), In(bytes), bytes.size(), key.data(), key.size());
    return hash;
}

}  // namespace

std::string ToHex(std::string_view bytes) {
    // One byte more than the digits, for the terminating NUL that sodium_bin2hex writes; it is
    // popped afterwards.
    std::string hex(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), In(bytes), bytes.size());
    hex.pop_back();
    return hex;
}

std::string ToBase64(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), kBase64Variant), '\0');
    sodium_bin2base64(text.data(), text.size(), In(bytes), bytes.size(), kBase64Variant);
    text.pop_back();
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // Decoded bytes never outnumber the characters, so this is room enough until the real size is
    // known.
    std::string bytes(text.size(), '\0');
    if (text.empty()) return bytes;
    std::size_t size = 0;
    const int result =
        sodium_base642bin(Out(bytes), bytes.size(), text.data(), text.size(), "\r\n", &size, nullptr, kBase64Variant);
    if (result != 0) return std::nullopt;
    bytes.resize(size);
    return bytes;
}

std::string HashToHex(std::string_view bytes) {
    return ToHex(Hash(bytes));
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && sodium_memcmp(In(a), In(b), a.size()) == 0;
}

std::string RandomBytes(std::size_t count) {
    RequireSodium();
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string RandomHex(std::size_t byteCount) {
    return ToHex(RandomBytes(byteCount));
}

std::string NewGuid() {
    std::string bytes = RandomBytes(16);
    // Keeps the low four bits and sets the high ones: 0xAB becomes 0x4B.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);  // The version.
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);  // The variant.
    std::string text = ToHex(bytes);
    // Each position counts the dashes already inserted, so the order must stay ascending.
    for (const std::size_t dash : {8U, 13U, 18U, 23U}) text.insert(dash, "-");
    return text;
}

Cipher::Cipher(std::string_view password, std::string_view salt) {
    static_assert(sizeof(Key) == crypto_secretbox_KEYBYTES && crypto_generichash_BYTES == crypto_kdf_KEYBYTES);
    // Hashing the salt first gives it a fixed length, so "ab" with "c" and "a" with "bc" do not
    // run together into the same input.
    const std::string master = Hash(Hash(salt).append(password));
    // The context must be exactly eight bytes. The two contexts yield different keys from one
    // master, and changing this one makes text sealed earlier impossible to open.
    crypto_kdf_derive_from_key(sealingKey_.data(), sealingKey_.size(), 0, "sealing_", In(master));
    crypto_kdf_derive_from_key(namingKey_.data(), namingKey_.size(), 0, "naming__", In(master));
}

std::string Cipher::Seal(std::string_view plain) const {
    std::string box = RandomBytes(kNonceBytes);
    // Growing the string keeps the nonce at its front. Empty input still gives a box of the full
    // overhead.
    box.resize(kSealOverheadBytes + plain.size());
    crypto_secretbox_easy(Out(box) + kNonceBytes, In(plain), plain.size(), In(box), sealingKey_.data());
    return ToBase64(box);
}

std::optional<std::string> Cipher::Open(std::string_view sealed) const {
    const std::optional<std::string> box = FromBase64(sealed);
    // This must come before the subtraction below, which would wrap around for a shorter box.
    if (!box || box->size() < kSealOverheadBytes) return std::nullopt;
    std::string plain(box->size() - kSealOverheadBytes, '\0');
    const int result = crypto_secretbox_open_easy(Out(plain), In(*box) + kNonceBytes, box->size() - kNonceBytes,
                                                  In(*box), sealingKey_.data());
    if (result != 0) return std::nullopt;
    return plain;
}

std::string Cipher::Disguise(std::string_view name) const {
    return ToHex(Hash(name, namingKey_));
}

}  // namespace engine

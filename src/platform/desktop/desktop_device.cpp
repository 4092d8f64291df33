/*
 * Describes the desktop machine to the game: a lasting identity, a locale and fixed names. The
 * constructor reads the id from the data folder, or makes and stores one on the first run, and
 * derives the public id from it. ReadLocale turns a locale code, or the environment's when none is
 * given, into a language, a country and a language name.
 */
#include "platform/desktop/desktop_device.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include <fmt/format.h>

#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/text.h"

namespace strivix::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kIdBytes = 16;

std::string LocaleOfEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset, so the next in line is asked. The order is the usual
        // POSIX one, with LC_ALL above the rest.
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

bool IsTwoLetters(std::string_view text) {
    return text.size() == 2 && std::ranges::all_of(text, [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string LanguageName(const std::string& code) {
    static const std::map<std::string, std::string> kNames{{"ca", "Catalan"},    {"da", "Danish"},   {"de", "German"},
                                                           {"en", "English"},    {"es", "Spanish"},  {"fr", "French"},
                                                           {"it", "Italian"},    {"ja", "Japanese"}, {"nl", "Dutch"},
                                                           {"pt", "Portuguese"}, {"ru", "Russian"},  {"zh", "Chinese"}};
    const auto name = kNames.find(code);
    return name != kNames.end() ? name->second : "Unknown";
}

// Cuts the hash to 32 digits, the length of a random id, so that seeded ids pass the check in
// ReadOrMakeId too.
std::string ShortHash(std::string_view text) {
    return engine::HashToHex(text).substr(0, 2 * kIdBytes);
}

bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// An id that is already stored wins over the seed. The seed matters only on the first run, where
// the same seed gives the same id.
std::string ReadOrMakeId(const fs::path& file, std::optional<std::uint64_t> seed) {
    if (fs::exists(file)) {
        // Every id that this device wrote is 32 hexadecimal digits. Anything else is a damaged file, and signing in
        // with it would open another account and hide this one's save.
        std::string id = engine::Trim(engine::ReadFile(file).value_or(""));
        if (id.size() != 2 * kIdBytes || !std::ranges::all_of(id, IsHexDigit))
            throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
        return id;
    }
    std::string id = seed ? ShortHash(fmt::format("device {}", *seed)) : engine::RandomHex(kIdBytes);
    // An id that could not be stored would differ on the next run, so this throws instead of going
    // on with it.
    if (!engine::WriteFile(file, id)) throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
    std::error_code unsupported;
    // Narrows access to the owner. The error code overload does not throw, so a file system
    // without such permissions does not stop the start.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, unsupported);
    return id;
}

}  // namespace

DeviceLocale ReadLocale(std::string_view code) {
    const std::string text = engine::ToLower(code.empty() ? LocaleOfEnvironment() : code);
    // The encoding and modifier are cut off first: ca_ES.UTF-8@valencia, already in lower case,
    // becomes ca_es and then ca-es, which gives Catalan and ES.
    const std::string name = engine::Replace(text.substr(0, text.find_first_of(".@")), "_", "-");
    const std::vector<std::string> parts = engine::Split(name, '-');
    // Names without a two-letter language, such as C or POSIX, fall back to English.
    const std::string language = IsTwoLetters(parts.front()) ? parts.front() : "en";
    // The country is taken from the last part, so zh-Hant-TW gives TW, while zh-Hant has no
    // country.
    const bool hasCountry = parts.size() > 1 && IsTwoLetters(parts.back());
    return {language, hasCountry ? engine::ToUpper(parts.back()) : "", LanguageName(language)};
}

DesktopDevice::DesktopDevice(const Steering& steering, const fs::path& dataFolder, std::string_view locale,
                             std::optional<std::uint64_t> seed)
    : steering_(steering) {
    const std::string id = ReadOrMakeId(dataFolder / "device_id", seed);
    info_ = {.uniqueId = id,
             .publicId = ShortHash("public " + id),
             .name = "Desktop",
             .model = "Desktop",
             .operatingSystem = "Linux",
             .appVersion = STRIVIX_VERSION,
             .locale = ReadLocale(locale),
             .dataFolder = dataFolder};
}

}  // namespace strivix::platform

#pragma once

#include <string>
#include <vector>

namespace strivix::platform {
struct DeviceLocale;
}  // namespace strivix::platform

namespace strivix::ISOHelper {

struct LanguageAndCountry {
    std::string language;  ///< The full code of one of the game's languages.
    std::string country;   ///< The device's own, in lower case.
};

/// The defaults, of two letters each, stand in for what the locale does not say and for a language that the game lacks.
LanguageAndCountry GetLanguageAndCountryCodes(const platform::DeviceLocale& locale,
                                              const std::string& defaultLanguage = "en",
                                              const std::string& defaultCountry = "us");

std::vector<std::string> GetSupportedLanguageCodes();

}  // namespace strivix::ISOHelper

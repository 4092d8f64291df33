/*
 * Turns the device's locale into one of the game's full language codes plus a country. The
 * language goes through the game's own table in language.cpp, while the country is passed on
 * unchecked, so the two need not belong together.
 */
#include "app/localisation/iso_helper.h"

#include "app/localisation/language.h"
#include "app/utilities/x_debug.h"
#include "engine/core/text.h"
#include "platform/device.h"

namespace strivix::ISOHelper {

LanguageAndCountry GetLanguageAndCountryCodes(const platform::DeviceLocale& locale, const std::string& defaultLanguage,
                                              const std::string& defaultCountry) {
    // A locale that names no language is no locale. One that names no country ("es") leaves the country empty.
    const bool known = !locale.languageCode.empty();
    // Lower case is needed because FullCodeOf compares exactly: "ES" would miss the row for "es".
    const std::string language = known ? engine::ToLower(locale.languageCode) : defaultLanguage;
    const std::string country = known ? engine::ToLower(locale.countryCode) : defaultCountry;
    XDebug::Log("Detected Language: " + language + "-" + country, Mask::Localization);

    const std::string fallback = defaultLanguage + "-" + defaultCountry;
    // With the usual defaults, "ES" and "MX" give "es-es" and "mx". "de" and "DE" give "en-us" and
    // "de", as only the language falls back. An empty language code gives "en-us" and "us", even
    // if the locale names a country.
    const std::string fullCode(FullCodeOf(language).value_or(fallback));
    XDebug::Log("L: " + fullCode + ", C: " + country, Mask::Localization);
    return {fullCode, country};
}

// A wider list than the game's own languages, and GetLanguageAndCountryCodes does not consult it:
// "de" is listed here, yet a German device gets the default language there.
std::vector<std::string> GetSupportedLanguageCodes() {
    return {"af",    "sq",    "ar-dz", "ar-bh", "ar-eg", "ar-iq", "ar-jo", "ar-kw", "ar-lb", "ar-ly", "ar-ma", "ar-om",
            "ar-qa", "ar-sa", "ar-sy", "ar-tn", "ar-ae", "ar-ye", "eu",    "be",    "bg",    "ca",    "zh-hk", "zh-cn",
            "zh-sg", "zh-tw", "hr",    "cs",    "da",    "nl-be", "nl",    "en",    "en-au", "en-bz", "en-ca", "en-ie",
            "en-jm", "en-nz", "en-za", "en-tt", "en-gb", "en-us", "et",    "fo",    "fa",    "fi",    "fr-be", "fr-ca",
            "fr-lu", "fr",    "fr-ch", "gd",    "de-at", "de-li", "de-lu", "de",    "de-ch", "el",    "he",    "hi",
            "hu",    "is",    "id",    "ga",    "it",    "it-ch", "ja",    "ko",    "ko",    "ku",    "lv",    "lt",
            "mk",    "ml",    "ms",    "mt",    "no",    "nb",    "nn",    "pl",    "pt-br", "pt",    "pa",    "rm",
            "ro",    "ro-md", "ru",    "ru-md", "sr",    "sk",    "sl",    "sb",    "es-ar", "es-bo", "es-cl", "es-co",
            "es-cr", "es-do", "es-ec", "es-sv", "es-gt", "es-hn", "es-mx", "es-ni", "es-pa", "es-py", "es-pe", "es-pr",
            "es",    "es-uy", "es-ve", "sv",    "sv-fi", "th",    "ts",    "tn",    "tr",    "uk",    "ur",    "ve",
            "vi",    "cy",    "xh",    "ji",    "zu"};
}

}  // namespace strivix::ISOHelper

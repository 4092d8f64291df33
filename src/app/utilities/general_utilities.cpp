/*
 * Gathers small helpers that keep no state of their own: a price that grows with time, text and
 * name splitting, JSON key listing, colour and language lookup, and distances on the globe. Most
 * pass their input straight to the engine or platform; the distance is computed here from the
 * haversine formula.
 */
#include "app/utilities/general_utilities.h"

#include <numbers>

#include "app/records/strivix_player.h"
#include "engine/core/text.h"
#include "platform/device.h"
#include "platform/services.h"

namespace strivix {
namespace {

std::string WordAt(std::string_view text, size_t index) {
    const std::vector<std::string> words = Split(text, ' ');
    return index < words.size() ? words[index] : "";
}

/// Arrays inside arrays are not entered.
void CollectKeys(const Json& object, std::vector<std::string>& keys) {
    // Names are listed as often as they occur, a parent before its children:
    // {"a":{"b":1},"c":[{"d":2}]} gives a, b, c, d.
    for (const auto& [key, value] : object.Members()) {
        keys.push_back(key);
        CollectKeys(value, keys);
        for (const Json& item : value.Items()) CollectKeys(item, keys);
    }
}

float Haversine(double degrees) {
    const float sine = std::sin(static_cast<float>(GeneralUtilities::ToRadians(degrees) / 2));
    return sine * sine;
}

float Cosine(double degrees) {
    return std::cos(static_cast<float>(GeneralUtilities::ToRadians(degrees)));
}

}  // namespace

int GeneralUtilities::CalculatePriceByTime(int maxValue, TimeSpan maxTime, TimeSpan currentTime) {
    const float share =
        InverseLerp(0, static_cast<float>(maxTime.TotalSeconds()), static_cast<float>(currentTime.TotalSeconds()));
    // The cast drops the fraction. With a `maxValue` of 10 and a `maxTime` of 100 s, 5 s gives 1.5
    // and so 1, 50 s gives 6, and 100 s gives 11.
    return static_cast<int>(Lerp(1, static_cast<float>(maxValue + 1), share));
}

std::vector<std::string> GeneralUtilities::SplitStringIntoArrays(std::string_view input, int chunkSize) {
    // Counting code points rather than bytes keeps a multi-byte character whole: "héllo" in twos
    // gives "hé", "ll", "o". A `chunkSize` below 1 throws in SplitListByCount.
    const std::u32string characters = ToCodePoints(input);
    std::vector<std::string> pieces;
    for (const auto& run : SplitListByCount(std::vector(characters.begin(), characters.end()), chunkSize)) {
        pieces.push_back(ToUtf8({run.data(), run.size()}));
    }
    return pieces;
}

std::string GeneralUtilities::getFirstName(std::string_view displayName) {
    return WordAt(displayName, 0);
}

std::string GeneralUtilities::getLastName(std::string_view displayName) {
    // The second word, not the last one: "One Two Three" gives "Two".
    return WordAt(displayName, 1);
}

std::vector<std::string> GeneralUtilities::GetAllKeys(std::string_view jsonString) {
    // The preset message serves a text that parses but is not an object, such as a bare list.
    std::string error = "not a JSON object";
    const std::optional<Json> json = Json::Parse(jsonString, &error);
    if (!json || !json->IsObject()) throw std::invalid_argument(error);
    std::vector<std::string> keys;
    CollectKeys(*json, keys);
    return keys;
}

Color GeneralUtilities::ConvertHexcodeToColor(std::string_view colorCode) {
    return ParseColor(colorCode).value_or(kWhite);
}

std::string GeneralUtilities::Lang() {
    return platform::Get().device.Info().locale.languageName;
}

double GeneralUtilities::DistanceBetweenCoordinates(double lat1, double lon1, double lat2, double lon2) {
    constexpr double kEarthRadius = 6371;  // Kilometres.
    // Rounding can push the sum just past 1, and the square root of 1 - h would then be NaN, hence
    // the clamp. From (0, 0) to (0, 90) h is 0.5, the angle a quarter turn, and the distance about
    // 10,008 km.
    const float h = Clamp01(Haversine(lat2 - lat1) + Cosine(lat1) * Cosine(lat2) * Haversine(lon2 - lon1));
    return kEarthRadius * 2 * std::atan2(std::sqrt(h), std::sqrt(1 - h));
}

double GeneralUtilities::ToRadians(double degrees) {
    // The factor is rounded to float first, so the result is no more exact than a float, though
    // its type is double.
    return degrees * static_cast<float>(std::numbers::pi / 180);
}

Shared<StrivixPlayer> GeneralUtilities::getDummyPlayer() {
    return New<StrivixPlayer>();
}

}  // namespace strivix

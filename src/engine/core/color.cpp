/*
 * Converts between colours and hex text. Names are looked up in a table of hex digits, so they and
 * "#" forms both end in ParseHex, while ToHex writes eight digits.
 */
#include "engine/core/color.h"

#include <array>
#include <charconv>
#include <utility>

#include <fmt/format.h>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kHtmlColors[] = {
    {"aqua", "0FF"},      {"black", "000"},   {"blue", "00F"},      {"brown", "A52A2A"},  {"cyan", "0FF"},
    {"fuchsia", "F0F"},   {"gray", "808080"}, {"green", "008000"},  {"grey", "808080"},   {"lime", "0F0"},
    {"magenta", "F0F"},   {"navy", "000080"}, {"maroon", "800000"}, {"olive", "808000"},  {"orange", "FFA500"},
    {"purple", "800080"}, {"red", "F00"},     {"teal", "008080"},   {"silver", "C0C0C0"}, {"white", "FFF"},
    {"yellow", "FF0"},
};

std::optional<Color> ParseHex(std::string_view digits) {
    // Lengths 3 and 4 mean one digit per channel, 6 and 8 two. A length of 5 takes width 2 and
    // fails the next check.
    const size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
    // Alpha stays 1 when the text gives only three channels.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // Dividing by the largest value of the width makes "8" (8/15) equal to "88" (136/255).
        channels[i] = static_cast<float>(value) / (width == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    for (const auto& [name, digits] : kHtmlColors) {
        if (name == text) return ParseHex(digits);
    }
    return std::nullopt;
}

std::string ToHex(Color color) {
    // Clamping keeps each channel to two digits: 2.0 would otherwise become 510, or "1FE".
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace engine

#include "server/ranked/rivals.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>

#include <fmt/format.h>

#include "engine/core/crypto.h"
#include "engine/core/text.h"
#include "engine/json/json.h"
#include "server/call.h"
#include "server/ranked/ranked_functions.h"

namespace strivix::server {
namespace {

constexpr std::string_view kRivalsKey = "PVP_Rivals";
constexpr std::string_view kIdAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kPlayerIdDigits = 16;
constexpr double kSlowestPace = 0.2;
constexpr double kPaceSpread = 1.6;
constexpr double kFormSwing = 20;  ///< Points that a run of good or bad days is worth.
constexpr double kFormHours = 36;  ///< The length of one such run.
constexpr int kSecondsPerHour = 3600;

/// A number in [0, 1) that the words alone decide.
double Draw(std::string_view words) {
    return static_cast<double>(std::stoull(engine::HashToHex(words).substr(0, 12), nullptr, 16)) / 0x1p48;
}

/// What the rival shows on the board, in the form of a player's display info.
std::string DisplayInfo(const std::string& rival) {
    const std::string digest = engine::HashToHex("rival tag " + rival);
    std::string tag;
    for (std::size_t i = 0; i < 6; ++i) tag += kIdAlphabet[std::stoul(digest.substr(2 * i, 2), nullptr, 16) % 62];
    return fmt::format("{}&{}&01", rival, tag);
}

std::string PlayerId(const std::string& rival) {
    return engine::ToUpper(engine::HashToHex("rival " + rival).substr(0, kPlayerIdDigits));
}

/// The rating after the given whole hours of a season: a steady climb, with some form on top, never below 0.
int Rating(const std::string& rival, int seasonID, int pointsPerDay, std::int64_t hours) {
    const double pace = pointsPerDay * (kSlowestPace + kPaceSpread * Draw(fmt::format("{} pace {}", rival, seasonID)));
    const double phase = Draw(fmt::format("{} form {}", rival, seasonID));
    const double days = static_cast<double>(hours) / 24;
    const double form = kFormSwing * std::min(days, 1.0) *
                        std::sin(2 * std::numbers::pi * (phase + static_cast<double>(hours) / kFormHours));
    return std::max(0, static_cast<int>(std::lround(pace * days + form)));
}

/// The rivals' standing in a season after so many hours, best first.
std::vector<Rival> RivalsAfter(const RivalRules& rules, int seasonID, std::int64_t hours) {
    std::vector<Rival> rivals;
    for (const std::string& rival : rules.rivals) {
        if (rival.empty()) continue;
        rivals.push_back({.playerId = PlayerId(rival),
                          .displayInfo = DisplayInfo(rival),
                          .rating = Rating(rival, seasonID, rules.pointsPerDay, hours)});
    }
    std::ranges::sort(rivals, [](const Rival& a, const Rival& b) {
        return std::tie(b.rating, a.playerId) < std::tie(a.rating, b.playerId);
    });
    // A name listed twice is one rival.
    const auto [first, last] = std::ranges::unique(rivals, {}, &Rival::playerId);
    rivals.erase(first, last);
    return rivals;
}

}  // namespace

std::vector<Rival> RivalsNow(const Call& call) {
    const auto text = call.GetTitleData(kRivalsKey);
    const auto season = CurrentSeason(call);
    if (!text || !season) return {};
    const engine::DateTime until = std::clamp(call.Now(), season->start, season->end);
    const std::int64_t hours = (until.ToUnixSeconds() - season->start.ToUnixSeconds()) / kSecondsPerHour;

    // The standing changes once an hour, and each thread that serves boards keeps the last one it worked out.
    struct Worked {
        std::string text;
        int seasonID = 0;
        std::int64_t hours = 0;
        std::vector<Rival> rivals;
    };
    thread_local std::optional<Worked> last;
    if (!last || last->text != *text || last->seasonID != season->id || last->hours != hours) {
        const auto rules = engine::FromJsonText<RivalRules>(*text);
        last = Worked{*text, season->id, hours, rules ? RivalsAfter(*rules, season->id, hours) : std::vector<Rival>()};
    }
    return last->rivals;
}

}  // namespace strivix::server

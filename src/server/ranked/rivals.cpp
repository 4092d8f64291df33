#include "server/ranked/rivals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/core/crypto.h"
#include "engine/core/text.h"
#include "engine/json/json.h"
#include "protocol/leaderboards.h"
#include "server/call.h"
#include "server/ranked/ranked_functions.h"
#include "server/statistics.h"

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

}  // namespace

void UpdateRivals(Call& call) {
    const auto text = call.GetTitleData(kRivalsKey);
    const auto rules = text ? engine::FromJsonText<RivalRules>(*text) : std::nullopt;
    const auto season = CurrentSeason(call);
    engine::Database& records = call.Records();
    engine::Json::Array listed;
    if (rules && season) {
        const engine::DateTime until = std::clamp(call.Now(), season->start, season->end);
        const std::int64_t hours = (until.ToUnixSeconds() - season->start.ToUnixSeconds()) / kSecondsPerHour;
        Statistics statistics(records);
        for (const std::string& rival : rules->rivals) {
            if (rival.empty()) continue;
            const std::string id = PlayerId(rival);
            records.Run("INSERT INTO players (id, created_at, rival) VALUES (?, ?, 1) ON CONFLICT DO NOTHING", id,
                        season->start.ToUnixSeconds());
            records.Run("UPDATE players SET display_name = ? WHERE id = ? AND rival = 1", DisplayInfo(rival), id);
            statistics.Set(id, protocol::kRatingStatistic, Rating(rival, season->id, rules->pointsPerDay, hours));
            listed.emplace_back(id);
        }
    }
    records.Run(
        "DELETE FROM statistics WHERE name = ? AND player_id IN (SELECT id FROM players WHERE rival = 1 "
        "AND id NOT IN (SELECT value FROM json_each(?)))",
        protocol::kRatingStatistic, engine::Json(std::move(listed)).Dump());
}

}  // namespace strivix::server

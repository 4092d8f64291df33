/*
 * Runs the ranked-play commands against a player's stored record. A command that plays on builds a
 * Ledger, which reads the rules and the season from title data, loads the Standing and brings it
 * up to the present; the command then changes that copy, and Settle stores it and builds the
 * answer. Returning without Settle leaves the stored record as it was. Spending a ticket and
 * reporting a result are tied together by the standing's inMatch flag.
 */
#include "server/ranked/ranked_functions.h"

#include <utility>

#include "server/call.h"
#include "server/cloud_functions.h"
#include "server/ranked/standing.h"
#include "server/statistics.h"
#include "server/user_data.h"

namespace strivix::server {
namespace {

using engine::DateTime;
using engine::Json;

constexpr std::string_view kRulesKey = "PVP_Rules";
constexpr std::string_view kSeasonKey = "PVP_SeasonData";
constexpr std::string_view kSeasonDatePattern = "dd-MM-yyyy HH:mm:ss";

RankedRules ReadRules(const Call& call) {
    const auto rules = engine::FromJsonText<RankedRules>(call.GetTitleData(kRulesKey).value_or("{}"));
    // Absent title data is read as an empty object, while malformed rules stop the command. The
    // two points values must be at least 1 because Report divides by them.
    if (!rules || rules->ticketSeconds < 1 || rules->pointsPerBotLevel < 1 || rules->pointsPerBracket < 1) {
        throw CloudFunctionError("The rules of ranked play are malformed.");
    }
    return *rules;
}

Json ReadSeason(const Call& call) {
    return Json::Parse(call.GetTitleData(kSeasonKey).value_or("{}")).value_or(Json::Object{});
}

/// The caller's standing, brought up to the present.
class Ledger {
public:
    explicit Ledger(Call& call) : rules(ReadRules(call)), call_(call), season_(ReadSeason(call)) {
        // Loaded in the body and not in the initializer list, because Load uses call_, which is
        // declared after standing and so is initialized later.
        standing = Load();
        standing.Regenerate(rules, Now());
        standing.EnterSeason(static_cast<int>(season_["seasonID"].AsInteger()));
    }

    bool IsSeasonActive() const {
        const auto season = CurrentSeason(call_);
        return season && season->start <= call_.Now() && call_.Now() <= season->end;
    }

    /// Stores the standing, and makes the answer that reports it.
    Json Settle(std::string_view command, int deltaMMR = 0) {
        // Regenerates a second time because the command may have changed the tickets or
        // nextTicketTS since the constructor did so.
        standing.Regenerate(rules, Now());
        UserData(call_.Records(), call_.PlayerId()).Set(protocol::kPvpDataKey, engine::ToJson(standing).Dump());
        // The rating board reads this statistic and not the stored record, so both are written
        // together to keep them in step.
        Statistics(call_.Records()).Set(call_.PlayerId(), protocol::kRatingStatistic, standing.mmr);
        return Json::Object{{"command", command}, {"data", Report()}, {"deltaMMR", deltaMMR}};
    }

    const RankedRules rules;
    Standing standing;

private:
    std::int64_t Now() const { return call_.Now().ToUnixSeconds(); }

    Standing Load() const {
        const auto stored = UserData(call_.Records(), call_.PlayerId()).Get(protocol::kPvpDataKey);
        if (!stored) return {.tickets = rules.startingTickets, .pendingRewards = {}};
        const auto read = engine::FromJsonText<Standing>(stored->value);
        // An unreadable record stops the command, so that Settle cannot overwrite it with a fresh
        // one. DeletePlayerPvP removes such a record.
        if (!read) throw CloudFunctionError("The player's ranked record is unreadable.");
        return *read;
    }

    Json Report() const {
        Json data = engine::ToJson(standing);
        // These values are merged into the answer only; the record that Settle stores does not
        // contain them.
        data.Merge(Json::Object{{"maxTickets", rules.maxTickets},
                                {"nowTS", Now()},
                                {"watchAdTime", rules.watchAdTime},
                                {"mmb", 1 + standing.mmr / rules.pointsPerBotLevel},
                                {"mmp", 1 + standing.mmr / rules.pointsPerBracket},
                                {"btm", rules.btm},
                                {"mtime", rules.mtime},
                                {"newSeasonData", season_}});
        return data;
    }

    Call& call_;
    Json season_;
};

// A refusal is an ordinary answer with an error text, whereas broken rules or records throw
// CloudFunctionError.
Json Refuse(std::string_view command, std::string_view reason) {
    return Json::Object{{"command", command}, {"error", reason}};
}

}  // namespace

std::optional<SeasonWindow> CurrentSeason(const Call& call) {
    const Json season = ReadSeason(call);
    const auto start = DateTime::ParseExact(season["startTime"].AsString(), kSeasonDatePattern);
    const auto end = DateTime::ParseExact(season["endTime"].AsString(), kSeasonDatePattern);
    const auto id = static_cast<int>(season["seasonID"].AsInteger());
    if (id == 0 || !start || !end) return std::nullopt;
    return SeasonWindow{id, *start, *end};
}

Json PlayerTicketManager(Call& call, const Json& parameter) {
    const std::string& command = parameter["command"].AsString();
    Ledger ledger(call);
    Standing& standing = ledger.standing;
    if (command == "consume") {
        if (standing.tickets < 1) return Refuse(command, "No tickets left");
        --standing.tickets;
        // Permits one report to PlayerUpdateMMR. It is a flag and not a count, so two tickets
        // spent in a row still allow a single result.
        standing.inMatch = true;
    } else if (command == "watchAd") {
        // A nextTicketTS of 0 is left alone, as subtracting would make it a negative time.
        // Otherwise the time moves closer, and Settle regenerates against it.
        if (standing.nextTicketTS != 0) standing.nextTicketTS -= ledger.rules.watchAdTime;
    } else if (command == "redeem") {
        if (standing.pendingRewards.seasonID == 0) return Refuse(command, "No pending rewards");
        standing.pendingRewards = {};
    } else if (command != "get" && command != "getTicketAndSyncMMR") {
        return Refuse(command, "Unknown command");
    }
    return ledger.Settle(command);
}

Json PlayerUpdateMMR(Call& call, const Json& parameter) {
    constexpr std::string_view kCommand = "updateMMR";
    const Json& param = parameter["param"];
    const std::int64_t code = param.AsInteger();
    // Checked before the cast to Outcome and before the ledger is loaded, so a bad code does not
    // use up the match.
    if (!param.IsInteger() || code < static_cast<int>(Outcome::Win) || code > static_cast<int>(Outcome::Draw)) {
        return Refuse(kCommand, "Unknown result: param must be 1 (a win), 2 (a loss) or 3 (a draw)");
    }
    Ledger ledger(call);
    // Each peer reports its own match, so a result counts only for a ticket that was spent on one.
    if (!std::exchange(ledger.standing.inMatch, false)) return Refuse(kCommand, "No match to report");
    // Outside the season the change is 0, yet Settle still stores the cleared inMatch, so the
    // match cannot be reported again once a season runs.
    const int change = ledger.IsSeasonActive() ? ledger.standing.Record(static_cast<Outcome>(code), ledger.rules) : 0;
    return ledger.Settle(kCommand, change);
}

// The tickets that were spent stay spent: a fresh standing with a full set would make them free.
Json DeletePlayerPvP(Call& call, const Json&) {
    UserData data(call.Records(), call.PlayerId());
    const auto stored = data.Get(protocol::kPvpDataKey);
    // An absent record and an unreadable one both end up as nullopt, and both go to Remove.
    const auto standing = stored ? engine::FromJsonText<Standing>(stored->value) : std::nullopt;
    if (standing) {
        // Fields not named here, the rating among them, fall back to their defaults.
        const Standing kept{.tickets = standing->tickets, .nextTicketTS = standing->nextTicketTS, .pendingRewards = {}};
        data.Set(protocol::kPvpDataKey, engine::ToJson(kept).Dump());
    } else {
        data.Remove(protocol::kPvpDataKey);
    }
    // Takes the player off the rating board too, where Around then finds no rank and returns an
    // empty list.
    Statistics(call.Records()).Remove(call.PlayerId(), protocol::kRatingStatistic);
    return Json::Object{{"command", "delete"}};
}

}  // namespace strivix::server

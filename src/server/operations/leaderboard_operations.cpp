/*
 * Reads and writes the caller's own statistics, and pages through the boards ranked by them.
 * Requests are checked first, then go to Statistics, except that the rating's board is read
 * through RatingBoard. The rating can be read here like any other statistic, but an update that
 * names it is refused.
 */
#include <fmt/format.h>

#include "server/operations.h"
#include "server/ranked/rating_board.h"
#include "server/statistics.h"

namespace strivix::server {
namespace {

using namespace protocol;

constexpr std::size_t kMaxNameLength = 50;
constexpr std::size_t kMaxStatisticsPerPlayer = 64;
constexpr int kMaxResults = 100;

void RequireBoard(const std::string& statistic, int maxResults) {
    RequireText(statistic, "statistic", 1, kMaxNameLength);
    Require(maxResults >= 1 && maxResults <= kMaxResults, "maxResults", fmt::format("must be 1 to {}", kMaxResults));
}

// Bounds one request before any of it is written; what the account holds in total is checked
// separately, after the writes.
void RequireFewStatistics(std::size_t count) {
    if (count > kMaxStatisticsPerPlayer) throw Refusal(ErrorCode::TooLarge, "Too many statistics.");
}

// An account's statistics are its quota too, since each is a row and a place on a board.
void RequireFewStatisticsKept(std::size_t count) {
    if (count > kMaxStatisticsPerPlayer) {
        throw Refusal(ErrorCode::QuotaExceeded,
                      fmt::format("An account keeps at most {} statistics.", kMaxStatisticsPerPlayer));
    }
}

StatisticsResult OnGetStatistics(Call& call, const GetStatistics&) {
    return {Statistics(call.Records()).Of(call.PlayerId())};
}

Done OnUpdateStatistics(Call& call, const UpdateStatistics& request) {
    RequireFewStatistics(request.statistics.size());
    Statistics statistics(call.Records());
    for (const auto& [name, value] : request.statistics) {
        RequireText(name, "name", 1, kMaxNameLength);
        // The check runs inside the loop, so names that come before the rating have already been
        // set when this throws.
        if (name == kRatingStatistic) throw Refusal(ErrorCode::NotAllowed, "Only the service writes the rating.");
        statistics.Set(call.PlayerId(), name, value);
    }
    // Counted after the writes because a name the account already has adds nothing. With 60 kept,
    // sending 10 of which 6 are known gives 64 and passes; with 5 known it gives 65 and is
    // refused.
    RequireFewStatisticsKept(statistics.Of(call.PlayerId()).size());
    return {};
}

LeaderboardResult OnGetLeaderboard(Call& call, const GetLeaderboard& request) {
    RequireBoard(request.statistic, request.maxResults);
    Require(request.startPosition >= 0, "startPosition", "must not be negative");
    // The rating board has the service's own rivals on it.
    if (request.statistic == kRatingStatistic)
        return {RatingBoard(call).Page(request.startPosition, request.maxResults)};
    return {Statistics(call.Records()).Page(request.statistic, request.startPosition, request.maxResults)};
}

// Takes no start position: the caller's own id decides which part of the board is returned.
LeaderboardResult OnGetLeaderboardAroundPlayer(Call& call, const GetLeaderboardAroundPlayer& request) {
    RequireBoard(request.statistic, request.maxResults);
    if (request.statistic == kRatingStatistic) return {RatingBoard(call).Around(call.PlayerId(), request.maxResults)};
    return {Statistics(call.Records()).Around(request.statistic, call.PlayerId(), request.maxResults)};
}

}  // namespace

void AddLeaderboardOperations(Operations& operations) {
    operations.Add(OnGetStatistics, Access::LoggedIn, Effect::ReadsOnly);
    // Keeps the defaults of Add: a logged-in caller, a writing call and a body of at most 64 KiB.
    operations.Add(OnUpdateStatistics);
    operations.Add(OnGetLeaderboard, Access::LoggedIn, Effect::ReadsOnly);
    operations.Add(OnGetLeaderboardAroundPlayer, Access::LoggedIn, Effect::ReadsOnly);
}

}  // namespace strivix::server

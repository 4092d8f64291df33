#include "server/ranked/rating_board.h"

#include <algorithm>
#include <cstdint>

#include "server/call.h"

namespace strivix::server {

using protocol::kRatingStatistic;
using protocol::LeaderboardEntry;

RatingBoard::RatingBoard(Call& call) : people_(call.Records()), rivals_(RivalsNow(call)) {}

// A person stands after the people above them and the rivals rated as high or higher; a rival after the rivals above
// it and the people rated higher. Only the people who may stand on the page are read.
std::vector<LeaderboardEntry> RatingBoard::Page(int start, int count) const {
    // Even with every rival before them, the people on the page stand no higher among the people than this.
    const int first = std::max(0, start - static_cast<int>(rivals_.size()));
    std::vector<LeaderboardEntry> people = people_.Page(kRatingStatistic, first, start + count - first);
    const auto onPage = [&](std::int64_t position) { return position >= start && position - start < count; };

    std::vector<LeaderboardEntry> board;
    for (LeaderboardEntry& person : people) {
        person.position += RivalsAbove(person.value);
        if (onPage(person.position)) board.push_back(person);
    }
    for (int rank = 0; rank < std::ssize(rivals_); ++rank) {
        const Rival& rival = rivals_[rank];
        // Exact wherever it matters: a rival whose place is not among the people read comes out before the page if it
        // stands above them, and after it if it stands below them.
        const auto above =
            std::ranges::count_if(people, [&](const auto& person) { return person.value > rival.rating; });
        const std::int64_t position = std::int64_t{rank} + first + above;
        if (!onPage(position)) continue;
        board.push_back({.playerId = rival.playerId,
                         .displayName = rival.displayInfo,
                         .position = static_cast<int>(position),
                         .value = rival.rating,
                         .profile = {rival.displayInfo}});
    }
    std::ranges::sort(board, {}, &LeaderboardEntry::position);
    return board;
}

std::vector<LeaderboardEntry> RatingBoard::Around(std::string_view playerId, int count) const {
    const auto rank = people_.RankOf(kRatingStatistic, playerId);
    if (!rank) return {};
    const Statistics::Rank onBoard{.position = rank->position + RivalsAbove(rank->value),
                                   .size = rank->size + static_cast<int>(rivals_.size()),
                                   .value = rank->value};
    return Page(PageAround(onBoard, count), count);
}

int RatingBoard::RivalsAbove(int rating) const {
    return static_cast<int>(
        std::ranges::count_if(rivals_, [rating](const Rival& rival) { return rival.rating >= rating; }));
}

}  // namespace strivix::server

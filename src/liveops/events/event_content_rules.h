#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common.h"

namespace strivix {

struct LevelData;
struct RewardData;
struct SpecialEvents;

/// What the special events' screens and matches rely on in the title data and the level assets, for the content
/// check and the tests. Every lookup answers an empty record for a key it does not know.
struct EventContent {
    std::vector<Shared<SpecialEvents>> events;
    std::function<Shared<RewardData>(std::string_view)> rewardTable;
    std::function<Shared<LevelData>(std::string_view)> levels;
    std::function<bool(int)> isClub;  ///< Whether a club of that `dspId` is configured.
};

/// One line for each fault.
std::vector<std::string> CheckEventContent(const EventContent& content);

/// What the reward display needs of a table: an unused entry and one per rarity in its item chances, and a chance
/// above 0 only for a kind that the table can pay (else the row reads "99999 - 0").
std::vector<std::string> CheckRewardTable(const RewardData& table);

}  // namespace strivix

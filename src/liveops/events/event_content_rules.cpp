/*
 * Checks special events and reward tables for content that the game could not show or play, and
 * returns the faults as readable lines. CheckEventContent examines each event's times, tickets,
 * sides, level assets and reward tables, then compares reminder ids across events.
 * CheckRewardTable compares the chances a table displays with the options it can pay. The helpers
 * append to one shared list and the checks carry on after a fault, so one run can report several.
 */
#include "liveops/events/event_content_rules.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "app/records/enums.h"
#include "app/records/reward_data.h"
#include "app/records/special_events.h"
#include "engine/core/culture.h"
#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "match/data/level_data.h"

namespace strivix {
namespace {

constexpr size_t kMaxDifficulties = 3;
constexpr size_t kItemChanceEntries = 5;  // An unused one, then legendary, epic, rare and common.
constexpr size_t kSkinsInKit = 4;
// Three a side, less the main opponent, who is held separately in mainAI.
constexpr size_t kAlliesOfThreeASide = 2;
// Each event's reminders take its id plus 1019, 1020 and 1021.
constexpr int kRemindersPerEvent = 3;

using Problems = std::vector<std::string>;

// Looks through every option of every slot and skips null ones. Without a rarity, the type alone
// decides.
bool HasOption(const RewardData& table, RewardType type, std::optional<Rarity> rarity = std::nullopt) {
    return std::ranges::any_of(table.CollectableRewards, [&](const Rewards& slot) {
        return std::ranges::any_of(slot.RewardConfig, [&](const Shared<MinMaxConfig>& option) {
            return option && option->RewardType == type && (!rarity || option->rarity == *rarity);
        });
    });
}

bool IsReadableTime(const std::string& text) {
    const auto time = engine::DateTime::Parse(text, engine::Culture::Danish());
    // Year 1 is what an unset or minimum date carries, so text such as "01-01-0001" counts as
    // unreadable although it parses.
    return time && time->Year() != 1;
}

void CheckTimes(const SpecialEvents& event, Problems& problems, const std::string& where) {
    for (const auto& [name, text] : {std::pair{"startTime", &event.startTime}, {"endTime", &event.endTime}}) {
        if (!IsReadableTime(*text)) problems.push_back(fmt::format("{}: {} \"{}\" is not a time", where, name, *text));
    }
}

void CheckSide(const TeamData& team, std::string_view side, Problems& problems, const std::string& where) {
    // "None" is refused by name, so that it is reported even where the enum accepts it.
    if (!engine::ParseEnum<Team>(team.shortName) || team.shortName == "None") {
        problems.push_back(fmt::format("{}: {} \"{}\" names no club", where, side, team.shortName));
    }
    // Exactly four, so surplus skins are reported as well as missing ones.
    if (team.skins.size() != kSkinsInKit) {
        problems.push_back(fmt::format("{}: {} needs {} skins, not {}", where, side, kSkinsInKit, team.skins.size()));
    }
}

void CheckLevels(const EventContent& content, const EventDifficulty& difficulty, std::string_view side,
                 Problems& problems, const std::string& where) {
    // The side is appended to the level id: "cup" with side "1" looks up "cup1", and an empty side
    // looks up "cup" itself.
    const std::string key = difficulty.levelID + std::string(side);
    const Shared<LevelData> levels = content.levels(key);
    // Stops here, since the remaining checks all read the asset.
    if (!levels) return problems.push_back(fmt::format("{}: no level asset \"{}\"", where, key));
    // The level asset and the event's stages must be equally long. A mismatch is reported, but the
    // levels that exist are still checked.
    if (levels->levels.size() != difficulty.levelInfo.size()) {
        problems.push_back(fmt::format("{}: \"{}\" has {} levels for {} stages", where, key, levels->levels.size(),
                                       difficulty.levelInfo.size()));
    }
    for (size_t i = 0; i < levels->levels.size(); ++i) {
        const Level& level = *levels->levels[i];
        // Levels are numbered from 1 in list order, so the entry at index 0 must carry 1 and the
        // entry at index 4 must carry 5.
        if (level.levelNo != static_cast<int>(i) + 1) {
            problems.push_back(fmt::format("{}: level {} of \"{}\" is numbered {}", where, i + 1, key, level.levelNo));
        }
        // The rules below concern three-a-side levels only.
        if (level.levelType != LevelType::THREE_VS_THREE) continue;
        if (level.aiTeamData.size() != kAlliesOfThreeASide) {
            problems.push_back(fmt::format("{}: three-a-side level {} of \"{}\" needs {} opponents beside the main one",
                                           where, level.levelNo, key, kAlliesOfThreeASide));
        }
        // The club lookup is optional: where isClub is not set, this check is skipped.
        if (content.isClub && !content.isClub(level.mainAI.teamId)) {
            problems.push_back(fmt::format("{}: three-a-side level {} of \"{}\" plays for no configured club ({})",
                                           where, level.levelNo, key, level.mainAI.teamId));
        }
    }
}

void CheckTable(const EventContent& content, const std::string& id, Problems& problems, const std::string& where) {
    if (!content.rewardTable(id)) problems.push_back(fmt::format("{}: no reward table \"{}\"", where, id));
}

void CheckEvent(const EventContent& content, const SpecialEvents& event, Problems& problems) {
    const std::string where = fmt::format("special event \"{}\"", event.unique_id);
    CheckTimes(event, problems, where);
    if (event.maxTicket < 1) problems.push_back(fmt::format("{}: maxTicket must be at least 1", where));
    // The ticket reminder multiplies this time by the number of spent tickets, so at 0 every
    // ticket would count as returned at once.
    if (event.ticket_regen_time < 1) problems.push_back(fmt::format("{}: ticket_regen_time must be at least 1", where));
    if (event.difficulty.empty() || event.difficulty.size() > kMaxDifficulties) {
        problems.push_back(
            fmt::format("{}: needs 1 to {} difficulties, not {}", where, kMaxDifficulties, event.difficulty.size()));
    }

    // An event has sides only if both teams are named. With just one name it is checked as an
    // ordinary event, and its teams are not examined.
    const bool hasSides = !event.team1.name.empty() && !event.team2.name.empty();
    if (hasSides) {
        // Progress on a two-sided event is kept per side, and the ticket reminder reads only
        // difficulty 0 of each.
        if (event.difficulty.size() != 1) problems.push_back(fmt::format("{}: two sides allow one difficulty", where));
        CheckSide(event.team1, "team1", problems, where);
        CheckSide(event.team2, "team2", problems, where);
    }

    // Gathered over all stages of all difficulties, because rewardForFinished belongs to the event
    // as a whole.
    bool anyWithoutReplay = false;
    for (const EventDifficulty& difficulty : event.difficulty) {
        // Each side plays its own level asset, so both must exist and match the same stages.
        if (hasSides) {
            CheckLevels(content, difficulty, "1", problems, where);
            CheckLevels(content, difficulty, "2", problems, where);
        } else {
            CheckLevels(content, difficulty, "", problems, where);
        }
        for (const EventLevelInfo& stage : difficulty.levelInfo) {
            CheckTable(content, stage.rewardID, problems, where);
            if (stage.replay_rewardID.empty()) {
                anyWithoutReplay = true;
            } else {
                CheckTable(content, stage.replay_rewardID, problems, where);
            }
        }
    }
    // This check and the next tie the two settings together: rewardForFinished must be set exactly
    // when some stage has no replay reward of its own. An event whose stages all have one must
    // leave it empty.
    if (event.rewardForFinished.empty() && anyWithoutReplay) {
        problems.push_back(fmt::format("{}: without rewardForFinished, every stage needs a replay_rewardID", where));
    }
    if (!event.rewardForFinished.empty()) {
        CheckTable(content, event.rewardForFinished, problems, where);
        if (!anyWithoutReplay) {
            problems.push_back(
                fmt::format("{}: with rewardForFinished, some stage must have no replay_rewardID", where));
        }
    }
}

}  // namespace

std::vector<std::string> CheckEventContent(const EventContent& content) {
    Problems problems;
    // A set, so weeks that share an id count once and are not reported against each other.
    std::set<int> reminderBases;
    for (const Shared<SpecialEvents>& event : content.events) {
        if (!event) continue;
        CheckEvent(content, *event, problems);
        reminderBases.insert(event->notification_id);
    }
    // The weeks of one repeating event share their id; two different ids must not share a reminder.
    for (const int id : reminderBases) {
        // Ids 5000 and 5002 clash: their reminders run from 6019 to 6021 and from 6021 to 6023,
        // sharing 6021. With 5000 and 5003 there is no overlap. Looking only upwards reports each
        // pair once.
        for (int step = 1; step < kRemindersPerEvent; ++step) {
            if (reminderBases.contains(id + step)) {
                problems.push_back(fmt::format("special events: notification_id {} and {} are less than {} apart", id,
                                               id + step, kRemindersPerEvent));
            }
        }
    }
    return problems;
}

std::vector<std::string> CheckRewardTable(const RewardData& table) {
    Problems problems;
    const std::string where = fmt::format("reward table \"{}\"", table.unique_id);
    const LootInfo& chances = table.lootInfo;
    // Entries are read by position further down, so a wrong count may mean that chances are
    // matched to the wrong rarity.
    if (chances.lootIteminfo.size() != kItemChanceEntries) {
        problems.push_back(
            fmt::format("{}: lootIteminfo needs {} entries (unused, legendary, epic, rare, common), not {}", where,
                        kItemChanceEntries, chances.lootIteminfo.size()));
    }
    // Works in one direction only: a chance with nothing to pay it is a fault, while an option
    // shown without a chance is not.
    const auto expect = [&](bool shown, bool payable, std::string_view what) {
        if (shown && !payable) problems.push_back(fmt::format("{}: a chance of {} but no option pays it", where, what));
    };
    expect(chances.coin > 0, HasOption(table, RewardType::Coins), "coins");
    expect(chances.token > 0, HasOption(table, RewardType::Tokens), "tokens");
    // Unlike coins and tokens, event currency counts as shown only from 1 upwards.
    expect(chances.dynamic_currency >= 1, HasOption(table, RewardType::DynamicCurrency), "event currency");
    constexpr std::string_view kRarityNames[] = {"legendary", "epic", "rare", "common"};
    // Entry 0 is skipped. Writing k + 1 < size, rather than subtracting 1 from the size, avoids
    // unsigned wrap-around on an empty list, and the second bound ignores surplus entries.
    for (size_t k = 0; k + 1 < chances.lootIteminfo.size() && k < std::size(kRarityNames); ++k) {
        const LootIteminfo& entry = chances.lootIteminfo[k + 1];
        // Counts down from Legendary, so k = 0 is legendary and k = 3 lies three values below it.
        // This relies on the enum's rarities being consecutive and in the order of kRarityNames.
        const auto rarity = static_cast<Rarity>(static_cast<int>(Rarity::Legendary) - static_cast<int>(k));
        // The largest of the four chances decides, so a single garment above 0 is enough to
        // require an option of that rarity.
        expect(std::max({entry.cap, entry.shirt, entry.pant, entry.shooes}) > 0,
               HasOption(table, RewardType::Collectables, rarity), fmt::format("{} stickers", kRarityNames[k]));
    }
    return problems;
}

}  // namespace strivix

// Checks all content, and prints one line for each mistake.

#include <chrono>
#include <map>
#include <set>

#include <fmt/format.h>

#include "app/constants.h"
#include "app/records/calendars.h"
#include "app/records/missions.h"
#include "app/records/notification_data.h"
#include "app/records/reward_data.h"
#include "app/records/special_events.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/json/record.h"
#include "engine/scene/content.h"
#include "engine/scene/content_check.h"
#include "engine/scene/world.h"
#include "liveops/events/event_content_rules.h"
#include "liveops/live_content_rules.h"
#include "match/data/level_data.h"
#include "menus/teams/teams_config.h"
#include "server/content_host.h"
#include "server/game_service.h"
#include "server/title_data.h"

namespace {

using namespace engine;

/// That each has all four languages is for the service's own check to find.
std::set<std::string, std::less<>> TextKeys() {
    // The union over all text documents. The transparent comparator lets the checks look up a
    // string_view without building a string.
    std::set<std::string, std::less<>> keys;
    for (const std::string& path : Content::List("texts")) {
        const auto texts = Content::Document(path);
        // A document that cannot be had is passed over, so keys that it alone holds count as
        // missing.
        if (!texts) continue;
        for (const auto& [key, translations] : texts->Members()) keys.insert(key);
    }
    return keys;
}

/// The remote asset of a key, as the game loads it once the bundles are mounted.
class RemoteRecords {
public:
    // Merges all manifests into one map from key to asset name. `try_emplace` keeps the first name
    // it meets, so if two manifests hold the same key, the one that ListFiles gives earlier wins.
    explicit RemoteRecords(const std::string& content) {
        for (const auto& file : ListFiles(content + "/remote/manifests", ".json")) {
            // A file that cannot be read counts as an empty manifest and adds no names.
            const auto manifest = Json::Parse(ReadFile(file).value_or("{}"));
            if (!manifest || !manifest->IsObject()) continue;  // The service's check reports it.
            for (const auto& [key, name] : manifest->Members()) names_.try_emplace(key, name.AsString());
        }
    }

    // A key that no manifest holds serves as the asset's name itself: without an entry,
    // `teams_config` is sought as `data/teams_config.json`. Returns null if there is no such file,
    // so callers must allow for that. The bundles have to be mounted before this is called.
    template <class T>
    Shared<T> Load(std::string_view key) const {
        const auto known = names_.find(key);
        const std::string name = known != names_.end() ? known->second : std::string(key);
        return Content::Exists("data/" + name + ".json") ? Content::Data<T>(name) : nullptr;
    }

private:
    std::map<std::string, std::string, std::less<>> names_;
};

// Reads a list from the title data. An absent key gives an empty list and no mistake; text that
// does not parse gives an empty list and one mistake. Either way the caller can go on checking the
// rest.
template <class Record>
std::vector<Shared<Record>> TitleRecords(const strivix::server::TitleData& titleData, std::string_view key,
                                         std::vector<std::string>& mistakes) {
    // Real time in whole seconds since 1970, not the virtual clock that main gives to the world.
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::optional<std::string> text = titleData.Get(key, now);
    if (!text) return {};
    std::string error;
    auto records = FromJsonText<std::vector<Shared<Record>>>(*text, &error);
    if (!records) mistakes.push_back(fmt::format("title data \"{}\": {}", key, error));
    return records.value_or(std::vector<Shared<Record>>());
}

/// What the special events need of the title data and their level assets, and the reward display of its tables.
void CheckEvents(const std::string& content, std::vector<std::string>& mistakes) {
    using namespace strivix;
    const server::TitleData titleData(content);
    const auto tables = TitleRecords<RewardData>(titleData, Constants::REWARD_DATA, mistakes);
    const RemoteRecords remote(content);
    // Null if the asset is missing; `isClub` below then answers false for every id.
    const auto clubs = remote.Load<TeamsConfig>("teams_config");

    // The callbacks hold `tables`, `remote` and `clubs` by reference, so those must stay alive and
    // unchanged until CheckEventContent has returned.
    EventContent events{
        .events = TitleRecords<SpecialEvents>(titleData, Constants::SPECIAL_EVENT, mistakes),
        .rewardTable = [&tables](std::string_view id) -> Shared<RewardData> {
            // The first table with the id wins, and an unknown id gives null.
            const auto found = std::ranges::find_if(tables, [id](const auto& table) { return table->unique_id == id; });
            return found != tables.end() ? *found : nullptr;
        },
        .levels = [&remote](std::string_view key) { return remote.Load<LevelData>(key); },
        .isClub = [&clubs](int dspId) { return clubs && clubs->Find(std::to_string(dspId)); },
    };
    for (std::string& problem : CheckEventContent(events)) mistakes.push_back(std::move(problem));
    // The season screens show the online division's tables the same way.
    auto shown = tables;
    // These tables join only the copy, so the lookup for events never draws on them: an event's
    // reward has to be among the tables read first.
    for (const auto& table : TitleRecords<RewardData>(titleData, Constants::PVP_REWARD_DATA, mistakes)) {
        shown.push_back(table);
    }
    for (const Shared<RewardData>& table : shown) {
        for (std::string& problem : CheckRewardTable(*table)) mistakes.push_back(std::move(problem));
    }
}

// The counterpart of TitleRecords for a single object. Both an absent key and unparsable text give
// null, but only the second adds a mistake.
template <class Record>
Shared<Record> TitleRecord(const strivix::server::TitleData& titleData, std::string_view key,
                           std::vector<std::string>& mistakes) {
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::optional<std::string> text = titleData.Get(key, now);
    if (!text) return nullptr;
    std::string error;
    auto record = FromJsonText<Shared<Record>>(*text, &error);
    if (!record) mistakes.push_back(fmt::format("title data \"{}\": {}", key, error));
    return record.value_or(nullptr);
}

/// What the missions, the reminders and the calendars need of the title data.
void CheckLiveOps(const std::string& content, std::vector<std::string>& mistakes) {
    using namespace strivix;
    const server::TitleData titleData(content);
    // The fields are filled in the order written, so parse mistakes enter the list before the
    // problems that the rules find. `hasText` owns its set of keys and depends on no local here.
    const LiveOpsContent liveOps{
        .missions = TitleRecord<MissionsDetails>(titleData, Constants::MISSION_DATA_KEY, mistakes),
        .reminders = TitleRecords<PlayfabNotificationData>(titleData, Constants::LOCAL_NOTIFICATIONS_KEY, mistakes),
        .dailyRewards = TitleRecord<DailyRewardsData>(titleData, Constants::DAILY_REWARDS_DATA_KEY, mistakes),
        .videoLadder = TitleRecord<WatchAndGainRewardsData>(titleData, Constants::WATCH_AND_GAIN_DATA_KEY, mistakes),
        .hasText = [keys = TextKeys()](std::string_view key) { return keys.contains(key); },
    };
    for (std::string& problem : CheckLiveOpsContent(liveOps)) mistakes.push_back(std::move(problem));
}

std::vector<std::string> FindMistakes() {
    const std::string content = Content::ShareFolder() + "/content";
    // Mounting comes first, because the checks below look assets up through Content and would miss
    // those that the bundles bring.
    for (const auto& bundle : strivix::server::BundleFolders(content)) Content::Mount(bundle);

    ContentCheck check;
    // The capture calls TextKeys once, when the lambda is made, rather than for each key that is
    // looked up.
    check.AddKind("text", [keys = TextKeys()](std::string_view key) { return keys.contains(key); });
    std::vector<std::string> mistakes = check.Run();
    for (const std::string& problem : strivix::server::CheckServiceContent(content)) mistakes.push_back(problem);
    CheckEvents(content, mistakes);
    CheckLiveOps(content, mistakes);
    return mistakes;
}

}  // namespace

int main() {
    // Declared before the world, which is given a reference to it, and so destroyed after it.
    VirtualClock clock;
    World world(clock, {.deterministic = true});
    const std::vector<std::string> mistakes = FindMistakes();
    for (const std::string& mistake : mistakes) fmt::print("{}\n", mistake);
    if (mistakes.empty()) fmt::print("The content is sound.\n");
    // Faults raised during the run fail it as well: exit code 0 needs both an empty list and a
    // fault count of zero.
    return mistakes.empty() && FaultCount() == 0 ? 0 : 1;
}

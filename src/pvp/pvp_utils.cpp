/*
 * Gives online play static access to the season, the server's clock, the rewards and the player's
 * saved status. The season and the present reward table live in the data provider reached through
 * the hub; the clock is a static offset added to the device's time. Reward tables are also sealed
 * into one file per season, which GetLocalPvPRewards tries before the present table. The saved
 * status is JSON in the preferences.
 */
#include "pvp/pvp_utils.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/main_application.h"
#include "app/records/find_by.h"
#include "app/records/reward_data.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/x_debug.h"
#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/preferences.h"
#include "platform/device.h"
#include "platform/services.h"
#include "pvp/pvp_backend.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr double kClockMarginSeconds = 2;

Shared<RewardData> FindRewards(const std::vector<Shared<RewardData>>& table, int divisionID, int subDivisionID) {
    // Division 2, sub-division 1 is looked up as "division-2-1", so the table's unique_id must
    // follow this form exactly.
    return FindBy(table, &RewardData::unique_id, Format("division-{0}-{1}", divisionID, subDivisionID));
}

Path RewardFile(int seasonID) {
    // DeleteLocalPvPRewards finds these files by the same prefix, so the two must change together.
    return platform::Get().device.Info().dataFolder / Format("QVDR_{0}.json", seasonID);
}

std::vector<Shared<RewardData>> ReadSavedRewards(int seasonID) {
    using Table = std::vector<Shared<RewardData>>;
    // Failures raise no error here: a stage without a result passes on empty text, and the last
    // one an empty table.
    const auto text = SecurePreferences::TextCipher().Open(ReadFile(RewardFile(seasonID)).value_or(""));
    return FromJsonText<Table>(text.value_or("")).value_or(Table());
}

std::string StatusKey() {
    // Keyed by player, so two players on one device don't overwrite each other's status.
    return "PVPSeasonInfo_" + PVPUtils::GetPlayerUUID();
}

}  // namespace

// ---- The season

Shared<PvPSeasonData> PVPUtils::GetPvPSeasonData() {
    const Ref<IPlayfabDataProvider> provider = GetPlayFabData();
    return provider ? provider->getPvPSeasonData() : nullptr;
}

void PVPUtils::SetPvPSeasonData(Shared<PvPSeasonData> newData) {
    if (!newData || newData->seasonID == 0) return;
    XDebug::Log(Format("Season is now {0}", newData->seasonID), Mask::PvP);
    GetPlayFabData()->setPvPSeasonData(std::move(newData));
}

bool PVPUtils::IsSeasonActive() {
    const Shared<PvPSeasonData> season = GetPvPSeasonData();
    if (!season) return false;
    const DateTime now = DateTime::UtcNow();
    // An unreadable start becomes DateTime::MinValue and doesn't hold the season back, while an
    // unreadable end makes the season count as finished.
    const DateTime start = ParseSeasonTime(season->startTime);
    const DateTime end = ParseSeasonTime(season->endTime);
    if (now < start) {
        XDebug::Log(Format("Season is not active yet: {0} < {1}", now.ToString(), start.ToString()), Mask::UI);
        return false;
    }
    if (now > end) {
        XDebug::Log(Format("Season is already finished: {0} > {1}", now.ToString(), end.ToString()), Mask::UI);
        return false;
    }
    return true;
}

DateTime PVPUtils::ParseSeasonTime(std::string_view text) {
    // The fixed pattern is tried first and the general parser gets only what it refuses, so text
    // that fits the pattern has a single reading.
    const auto exact = DateTime::ParseExact(text, kDayFirstPattern);
    return (exact ? exact : DateTime::Parse(text)).value_or(DateTime::MinValue()).WithKind(DateTimeKind::Utc);
}

std::string PVPUtils::GetPvPSeasonName(Shared<PvPSeasonData> season, bool richText) {
    if (!season) return "???";
    // An unnamed season goes by its number: season 7 gives the translated word followed by 7.
    // richText enlarges this part alone.
    const std::string name = season->seasonName.empty() ? ToText(season->seasonID) : season->seasonName;
    return Translate("season") + " " + (richText ? "<size=+8>" + name + "</size>" : name);
}

std::string PVPUtils::GetImageTag(const PvPSeasonData& season) {
    return season.imageTag.empty() ? ToText(season.seasonID) : season.imageTag;
}

// ---- The server's clock

double PVPUtils::getLocalTS() {
    return (DateTime::UtcNow() - DateTime::UnixEpoch()).TotalSeconds();
}

void PVPUtils::UpdateServerClock(const PlayfabDataPVP& data) {
    // An answer without a time leaves the earlier offset in force.
    if (data.nowTS < 1) return;
    // Server minus device: with nowTS at 1000 and the device at 940 the offset is 60, which
    // getServerTS adds to each later reading.
    ServerClockOffset = static_cast<double>(data.nowTS) - getLocalTS();
    XDebug::Log(Format("Server clock {0}, device clock {1}", data.nowTS, getLocalTS()), Mask::Networking);
}

double PVPUtils::getServerTimeLeft(double timeOut) {
    // The margin lengthens the wait: for a timeOut of 1100 with the server at 1000 this gives 102,
    // and it turns negative only after 1102.
    return timeOut - getServerTS() + kClockMarginSeconds;
}

// ---- Rewards

std::vector<Shared<RewardData>> PVPUtils::GetPvPRewardsData() {
    return GetPlayFabData()->getPvPRewardData();
}

void PVPUtils::SetPvPRewardsData(std::vector<Shared<RewardData>> rewards) {
    GetPlayFabData()->setPvPRewardData(std::move(rewards));
}

Shared<RewardData> PVPUtils::GetPvPRewards(int divisionID, int subDivisionID) {
    const std::vector<Shared<RewardData>> rewards = GetPvPRewardsData();
    if (rewards.empty()) {
        XDebug::LogWarning("PvP Reward Data is null", Mask::UI);
        return {};
    }
    return FindRewards(rewards, divisionID, subDivisionID);
}

bool PVPUtils::SaveLocalPvPRewards(const std::string& json) {
    if (!IsSeasonActive()) {
        XDebug::Log("Skip Save Local Rewards Data: Season is not active", Mask::QA);
        return false;
    }
    // IsSeasonActive has already returned false for a missing season, so the pointer can be read
    // here.
    const Path file = RewardFile(GetPvPSeasonData()->seasonID);
    const bool saved = WriteFile(file, SecurePreferences::TextCipher().Seal(json), Durability::Cached);
    if (!saved) XDebug::LogError("Error Saving Local Rewards Data: " + file.string(), Mask::QA);
    return saved;
}

void PVPUtils::DeleteLocalPvPRewards() {
    const Path folder = platform::Get().device.Info().dataFolder;
    for (const Path& file : ListFiles(folder, ".json")) {
        // Only files directly in the folder that carry RewardFile's prefix are removed; other JSON
        // files stay.
        if (file.parent_path() != folder || !file.filename().string().starts_with("QVDR_")) continue;
        std::error_code error;
        // With an error code a failed removal doesn't throw, so the loop goes on to the next file.
        std::filesystem::remove(file, error);
        XDebug::Log("Deleted local rewards data: " + file.string(), Mask::QA);
    }
}

Shared<RewardData> PVPUtils::GetLocalPvPRewards(int seasonID, int divisionID, int subDivisionID) {
    // The season's file is read and opened again on each call; no table is kept in memory.
    if (const auto saved = FindRewards(ReadSavedRewards(seasonID), divisionID, subDivisionID)) return saved;
    XDebug::LogWarning(Format("No saved rewards of season {0}: using the present table", seasonID), Mask::QA);
    return GetPvPRewards(divisionID, subDivisionID);
}

// ---- What this device remembers

std::optional<PvPSeasonPlayerStatus> PVPUtils::GetPlayerPref() {
    return FromJsonText<PvPSeasonPlayerStatus>(Preferences::GetString(StatusKey()));
}

void PVPUtils::SavePlayerPref(const PvPSeasonPlayerStatus& status) {
    Preferences::SetString(StatusKey(), ToJsonText(status));
}

void PVPUtils::ClearPlayerPref() {
    Preferences::DeleteKey(StatusKey());
}

void PVPUtils::CheckMatchEndHelpPending() {
    // A help already seen stays seen: 2 is left alone, and any other value becomes 1.
    if (Preferences::GetInt(kSecondHelp) != kHelpSeen) Preferences::SetInt(kSecondHelp, kHelpPending);
}

// ---- Services

Ref<IPlayfabDataProvider> PVPUtils::GetPlayFabData() {
    const IControllerManager* hub = MainApplication::Hub();
    return hub ? hub->getPlayfabDataProvider() : Ref<IPlayfabDataProvider>();
}

Ref<AnalyticsDataController> PVPUtils::GetAnalytics() {
    const IControllerManager* hub = MainApplication::Hub();
    const Ref<AnalyticsDataController> analytics = hub ? hub->getAnalyticsDataController() : nullptr;
    if (!analytics) XDebug::LogError("Analytics Controller is null", Mask::Analytics);
    return analytics;
}

void PVPUtils::LogToAnalytics(const std::string& query, const std::string& command, const std::string& errorMessage) {
    if (const auto analytics = GetAnalytics()) analytics->LogToAnalytics(query, command, errorMessage);
}

}  // namespace strivix

#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/common.h"
#include "app/records/pvp_season_data.h"
#include "engine/core/date_time.h"
#include "menus/teams/teams_config.h"

namespace strivix {
namespace platform {
class NetworkObject;
}  // namespace platform

class AnalyticsDataController;
class IPlayfabDataProvider;
struct PlayfabDataPVP;
struct RewardData;

/// A place on the ladder. Divisions and sub-divisions count from the top; both ids are Constants::PVP_INVALID_MMR for
/// a rating that has no place.
struct PvPSeasonPlayerStatus {
    int seasonID = 0;
    int MMR = 0;
    int divisionID = 0;
    int subdivisionID = 0;
    std::vector<int> subdivisionsMMR;  ///< Where each sub-division of the division starts.
    ENGINE_RECORD(seasonID, MMR, divisionID, subdivisionID, subdivisionsMMR)
};

/// The ratings of one division, both ends included.
struct DivisionRange {
    int minMMR = 0;
    int maxMMR = 0;
    std::vector<int> subdivisionsMinMMR;
};

/// What every part of online play needs to know of the season, the ladder, the players and the rewards.
class PVPUtils {
public:
    /// A step of the ladder and the one above it.
    struct ProgressInfo {
        std::string currentName;
        int minMMR = 0;
        int maxMMR = 0;  ///< Where the next step starts; negative at the very top.
        int currentDivisionID = 0;
        int currentSubdivisionID = 0;
        Picture currentSprite;
        std::string nextName;
        int nextDivisionID = 0;
        int nextSubdivisionID = 0;
        Picture nextSprite;
    };

    // The preferences of the two help screens, and their values.
    static constexpr char kFirstHelp[] = "seasonHelp1st";
    static constexpr char kSecondHelp[] = "seasonHelp2nd";
    static constexpr int kHelpPending = 1;
    static constexpr int kHelpSeen = 2;

    // ---- The season

    /// Empty when there is no season.
    static Shared<PvPSeasonData> GetPvPSeasonData();
    /// Ignores a record without an id.
    static void SetPvPSeasonData(Shared<PvPSeasonData> newData);
    /// By the device's clock, both ends included.
    static bool IsSeasonActive();
    /// One of a season's two times, in UTC. An unreadable one lies in the distant past.
    static DateTime ParseSeasonTime(std::string_view text);
    static std::string GetPvPSeasonName(Shared<PvPSeasonData> season, bool richText);
    static std::string GetImageTag(const PvPSeasonData& season);

    // ---- The server's clock, in Unix seconds

    static double getLocalTS();
    static double getServerTS() { return getLocalTS() + ServerClockOffset; }
    /// Takes the record itself: a missing one is turned away by the callers, as an answer without data.
    static void UpdateServerClock(const PlayfabDataPVP& data);
    /// With a margin, so that the moment has surely passed on the server when this turns negative. It gives no text:
    /// every countdown of the screens is written by Countdown, which for this one gives "hh:mm:ss" without the days.
    static double getServerTimeLeft(double timeOut);

    // ---- The ladder

    /// Empty for a division that the season lacks.
    static DivisionRange calculateDivisionMMR(const PvPSeasonData& season, int divisionID);
    static void FillSeasonPlayerStatusByMMR(PvPSeasonPlayerStatus& status);
    static int getClampedDivisionID(int divisionID);
    static int getClampedSubdivisionID(int divisionID, int subdivisionID);
    static std::optional<ProgressInfo> GetProgressInfo(int divisionID, int subdivisionID);
    /// "Gold".
    static std::string GetDivisionName(int divisionID);
    /// "Gold II".
    static std::string GetDivisionName(int divisionID, int subdivisionID);
    static Picture GetDivisionSprite(int divisionID, bool HD);
    /// The step above; from the top step, the top division's lowest. "???" without a season.
    static std::string GetNextDivisionName(int divisionID, int subdivisionID);

    // ---- Players. A display info is "name&club&random id&01".

    static std::string GetPlayerName();
    static std::string GetPlayerTeamCode();
    static std::string GetPlayerUUID();
    static std::string GetPlayerDisplayInfo();
    static std::string GetPlayerAvatarID();
    static std::string CreateOrLoadRandomString(bool forceNew);
    // These set the image, if there is one, to the club's crest. An unknown club is `None`, and leaves it as it is.
    static Team GetPlayerTeam(Ref<Image> outImage = {}) { return GetTeamFromCode(GetPlayerTeamCode(), outImage); }
    static Team GetTeamFromCode(const std::string& teamCode, Ref<Image> outImage = {});
    /// "00" for a club that the list lacks.
    static std::string GetTeamCode(Team aTeam);
    static void SetNetworkPlayerDisplayInfo(int playerId, const std::string& displayInfo);
    static std::string GetNetworkPlayerDisplayInfo(int playerId);
    /// Tries not to repeat the last one.
    static std::string GetBotDisplayInfo(int level);
    /// Those of every level, in order.
    static std::vector<std::string> GetBotNames();

    // ---- Rewards. A step without any gives an empty result.

    static std::vector<Shared<RewardData>> GetPvPRewardsData();
    static void SetPvPRewardsData(std::vector<Shared<RewardData>> rewards);
    static Shared<RewardData> GetPvPRewards(int divisionID, int subDivisionID);
    /// Keeps a running season's table on the device, for when the backend has moved on to the next.
    static bool SaveLocalPvPRewards(const std::string& json);
    /// From that season's saved table, or else from the present one.
    static Shared<RewardData> GetLocalPvPRewards(int seasonID, int divisionID, int subDivisionID);
    /// Deletes every season's table from the device.
    static void DeleteLocalPvPRewards();

    // ---- What this device remembers

    /// The status that the player last saw.
    static std::optional<PvPSeasonPlayerStatus> GetPlayerPref();
    static void SavePlayerPref(const PvPSeasonPlayerStatus& status);
    static void ClearPlayerPref();
    static void CheckMatchEndHelpPending();

    // ---- Services. Both getters are empty without a hub.

    static Ref<IPlayfabDataProvider> GetPlayFabData();
    static Ref<AnalyticsDataController> GetAnalytics();
    static void LogToAnalytics(const std::string& query, const std::string& command, const std::string& errorMessage);

    // ---- Labels for debugging, in the log's colours

    /// The label of the player whose state of the object counts; "NO OBJECT" without an object.
    static std::string GetDebugNetMode(Ref<platform::NetworkObject> object);
    /// "MASTER" for the first player, "SLAVE" for the second, and "???" with the number in brackets for any other.
    static std::string GetDebugNetMode(int playerId);

private:
    static inline double ServerClockOffset = 0;
    static inline std::string lastBotName;
    static inline std::map<int, std::string> _networkPlayerDisplayInfo;
};

}  // namespace strivix

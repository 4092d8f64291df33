/*
 * Answers who is playing: the local player's name, team code and stored random id, the bots'
 * names, and the display strings of network players by number. The local player is looked up anew
 * on each request, and GetPlayerDisplayInfo joins the pieces into one string. Bot names come from
 * a JSON text of lists, which is parsed again whenever names are asked for.
 */
#include <algorithm>

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/main_application.h"
#include "app/records/strivix_player.h"
#include "app/records/strivix_player_data.h"
#include "app/utilities/x_debug.h"
#include "engine/core/format.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "platform/network/network_object.h"
#include "pvp/pvp_utils.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr char kRandomIdKey[] = "MyRandomString";
constexpr std::string_view kRandomIdAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kRandomIdLength = 6;
constexpr char kAvatarId[] = "01";
constexpr char kUnknown[] = "???";
constexpr int kLevelsPerNameList = 2;
constexpr int kNameDraws = 5;

struct BotGenLevelNameList {
    int level = 0;
    std::vector<std::string> names;
    ENGINE_RECORD(level, names)
};

struct BotGenLevels {
    std::vector<BotGenLevelNameList> levels;
    ENGINE_RECORD(levels)
};

// Prefers the data provider's cached player and falls back to the hub's current one. Null means no
// hub or no player in either place, so callers check.
Shared<StrivixPlayer> Player() {
    const IControllerManager* hub = MainApplication::Hub();
    if (!hub) return nullptr;
    const Shared<StrivixPlayer> cached = hub->getPlayfabDataProvider()->GetPlayerDataFromCache();
    return cached ? cached : hub->getCurrentPlayer();
}

std::vector<BotGenLevelNameList> BotNameLists() {
    const auto text = MainApplication::Hub()->getAddressableController()->getBotRandomNames();
    return FromJsonText<BotGenLevels>(text.value_or("")).value_or(BotGenLevels()).levels;
}

// Two levels share a list, picked by its position: with three lists, level 3 takes index 1, and
// level 9 gives 4, clamped to 2. The empty case must leave first, because clamp needs an upper
// bound no lower than its lower one.
std::vector<std::string> BotNames(int level) {
    const auto lists = BotNameLists();
    if (lists.empty()) return {};
    return lists[std::clamp(level / kLevelsPerNameList, 0, static_cast<int>(lists.size()) - 1)].names;
}

// The list must not be empty. Range leaves out its upper bound, so the size itself is not drawn as
// an index.
auto Draw(const auto& list) {
    return list[Random().Range(0, static_cast<int>(list.size()))];
}

}  // namespace

std::string PVPUtils::GetPlayerName() {
    const Shared<StrivixPlayer> player = Player();
    return player && !player->username.empty() ? player->username : Constants::PVP_LEADERBOARD_DEFAULT_NAME;
}

std::string PVPUtils::GetPlayerTeamCode() {
    return Player() ? Player()->gameData->favoriteTeam : "";
}

std::string PVPUtils::GetPlayerUUID() {
    return Player() ? Player()->playfabTitleId : "";
}

// A player "Ann" of team "07" with the id "a1B2c3" becomes "Ann&07&a1B2c3&01".
std::string PVPUtils::GetPlayerDisplayInfo() {
    return Format("{0}&{1}&{2}&{3}", GetPlayerName(), GetPlayerTeamCode(), CreateOrLoadRandomString(false), kAvatarId);
}

std::string PVPUtils::GetPlayerAvatarID() {
    return kAvatarId;
}

// The id is made once and then reused, unless forceNew replaces the saved one.
std::string PVPUtils::CreateOrLoadRandomString(bool forceNew) {
    if (!forceNew && Preferences::HasKey(kRandomIdKey)) return Preferences::GetString(kRandomIdKey);
    std::string id(kRandomIdLength, ' ');
    std::ranges::generate(id, [] { return Draw(kRandomIdAlphabet); });
    // Nothing is left to save: the preferences keep a write on the disk from the moment it returns.
    Preferences::SetString(kRandomIdKey, id);
    return id;
}

// Without a config or a matching club the result is Team::None and the image keeps its picture.
// The image may be null when only the team is wanted.
Team PVPUtils::GetTeamFromCode(const std::string& teamCode, Ref<Image> outImage) {
    const Shared<TeamsConfig> league = MainApplication::Hub()->getAddressableController()->getTeamsConfig();
    const Shared<TeamConfig> club = league ? league->Find(teamCode) : nullptr;
    if (!club) return Team::None;
    if (outImage) outImage->SetOverridePicture(club->Icon);
    return club->Team;
}

std::string PVPUtils::GetTeamCode(Team aTeam) {
    const Shared<TeamsConfig> league = MainApplication::Hub()->getAddressableController()->getTeamsConfig();
    const Shared<TeamConfig> club = league ? league->Find(aTeam) : nullptr;
    return club ? club->dspId : "00";
}

void PVPUtils::SetNetworkPlayerDisplayInfo(int playerId, const std::string& displayInfo) {
    XDebug::Log(
        Format("<color=#aaaaff> + Player DisplayInfo</color> <color=white>{0} as {1}</color>", playerId, displayInfo),
        Mask::PvP);
    _networkPlayerDisplayInfo[playerId] = displayInfo;
}

std::string PVPUtils::GetNetworkPlayerDisplayInfo(int playerId) {
    // A lookup with find, because the index operator would add an empty entry for an unknown
    // player.
    const auto found = _networkPlayerDisplayInfo.find(playerId);
    return found == _networkPlayerDisplayInfo.end() ? kUnknown : found->second;
}

std::string PVPUtils::GetBotDisplayInfo(int level) {
    const std::vector<std::string> names = BotNames(level);
    if (names.empty()) return kUnknown;
    // Starting from the last name forces at least one draw. Up to five draws try to avoid a
    // repeat; a list of one name still ends, with that name again.
    std::string name = lastBotName;
    for (int draw = 0; draw < kNameDraws && name == lastBotName; ++draw) name = Draw(names);
    return lastBotName = name;
}

std::vector<std::string> PVPUtils::GetBotNames() {
    std::vector<std::string> names;
    for (const BotGenLevelNameList& list : BotNameLists())
        names.insert(names.end(), list.names.begin(), list.names.end());
    return names;
}

// ---- Labels for debugging

std::string PVPUtils::GetDebugNetMode(Ref<platform::NetworkObject> object) {
    return object ? GetDebugNetMode(object->Authority()) : "NO OBJECT";
}

std::string PVPUtils::GetDebugNetMode(int playerId) {
    if (playerId == 1) return "<color=#aaaaff>MASTER</color>";
    if (playerId == 2) return "<color=#aaffaa>SLAVE</color>";
    return Format("\?\?\?({0})", playerId);
}

}  // namespace strivix

/*
 * Fetches title data from the backend and turns the answers into records and events. GetGameData
 * requests the start-up keys in one call, and OnGameData parses the reply before it asks for
 * player data and reports success or failure. The two GetTitleData overloads signal failure
 * through their callback: no value for a list of keys, an empty string for a single key.
 */
#include "app/constants.h"
#include "app/records/application_details.h"
#include "app/records/missions.h"
#include "app/records/strivix_player.h"
#include "app/utilities/x_debug.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "platform/backend.h"
#include "platform/services.h"
#include "protocol/data.h"
#include "services/data/playfab_data_provider.h"

namespace strivix {
namespace {

constexpr char kFallbackName[] = "Guest";

void LogReceiveError(const protocol::Error& error) {
    XDebug::LogError("Error receiving data " + error.message, Mask::Networking);
}

}  // namespace

void PlayfabDataProvider::GetGameData() {
    GetTitleData(TitleRecords::Keys(), {this, &PlayfabDataProvider::OnGameData});
}

// A missing reply and one that fails to parse end the same way, with the failure event and no
// player requests. After a failed parse, records may hold a mix of new and old values.
void PlayfabDataProvider::OnGameData(const std::optional<TitleTexts>& texts) {
    if (!texts || !records.Parse(*texts)) {
        XDebug::LogError("Error Retrievin Game data..", Mask::Networking);
        return onGameDataFetchFail.Raise();
    }
    GetPlayerSegmentsData();
    // The profile request needs the player's id, so it is skipped while no player is set.
    if (currentPlayer) GetPlayerProfile(currentPlayer->playfabTitleId);
    onGameDataFetchSuccessfully.Raise();
}

void PlayfabDataProvider::GetTitleData(std::vector<std::string> keys,
                                       Callback<const std::optional<TitleTexts>&> callback) {
    XDebug::Log("Title data requested for " + Join(keys, ","), Mask::Game);
    const auto onResult = [callback](const protocol::DataResult& result) {
        // Only a wholly empty reply counts as a failure. If 20 of 24 requested keys come back, the
        // callback gets those 20 and must decide which ones it needs.
        if (result.data.empty()) {
            callback(std::nullopt);
            return XDebug::LogError("Empty data received!", Mask::Networking);
        }
        callback(result.data);
        // Leaves early so that the whole reply is not turned into JSON for a log that would drop
        // it.
        if (!XDebug::CanLog(Mask::Networking)) return;
        XDebug::Log(Format("Data received ({0} keys): {1}", result.data.size(), ToJsonText(result.data)),
                    Mask::Networking);
    };
    const auto onError = [callback](const protocol::Error& error) {
        callback(std::nullopt);
        LogReceiveError(error);
    };
    // The keys are moved out last, after the log line above has read them.
    platform::Get().backend.Call(protocol::GetTitleData{.keys = std::move(keys)}, {this, onResult}, {this, onError});
}

void PlayfabDataProvider::GetTitleData(const std::string& key, Callback<const std::string&> callback) {
    XDebug::Log("Title data requested for " + key, Mask::Networking);
    const auto onResult = [key, callback](const protocol::DataResult& result) {
        // Checked first because at() throws for an absent key. The callback gets the same empty
        // string for an absent key, a failed call and a key whose text is empty.
        if (!result.data.contains(key)) {
            callback("");
            return XDebug::LogError("Empty data received " + key, Mask::Networking);
        }
        const std::string& value = result.data.at(key);
        callback(value);
        XDebug::Log(Format("Data received {0}= ({1} bytes) {2}", key, value.size(), value), Mask::Networking);
    };
    const auto onError = [callback](const protocol::Error& error) {
        callback("");
        LogReceiveError(error);
    };
    platform::Get().backend.Call(protocol::GetTitleData{.keys = {key}}, {this, onResult}, {this, onError});
}

// On failure the previous notifications stay in place and no event is raised, so listeners hear
// only of a successful refresh.
void PlayfabDataProvider::GetLatestNotificationData() {
    const auto onTexts = [this](const std::optional<TitleTexts>& texts) {
        if (texts && records.ParseNotifications(*texts)) return onNotificationsUpdated.Raise();
        XDebug::LogError("Error Retrievin notification data..", Mask::Networking);
    };
    // The vector type is spelled out to pick the overload for many keys, since a bare braced key
    // could also initialise the single string.
    GetTitleData(std::vector<std::string>{Constants::PLAYFAB_TITLE_NOTIFICATION_MESSAGES}, {this, onTexts});
}

void PlayfabDataProvider::SetLinks(std::string_view json) {
    // Text that cannot be read keeps the links already held.
    _allLinks = FromJsonText<Shared<Links>>(json).value_or(_allLinks);
}

// Returns a new list that shares its Mission objects with the records. It is empty until mission
// data has been read.
std::vector<Shared<Mission>> PlayfabDataProvider::GetMission() const {
    return records.missionsDetails ? records.missionsDetails->missions : std::vector<Shared<Mission>>();
}

std::string PlayfabDataProvider::GetRandomNameFromNameData() const {
    const std::vector<std::string>& names = records.namesData;
    return names.empty() ? kFallbackName : names[Random().Range(0, static_cast<int>(names.size()))];
}

}  // namespace strivix

/*
 * Loads the player's save, changes it in memory and writes it back to the device and the backend.
 * Login goes through GetPlayerData and OnUserData, which fill currentPlayer; the setters then edit
 * that player's gameData. Saves meet in SetPlayerData, which writes to the device each time and
 * calls Upload only when forced or when enough saves have been counted. The counter and the
 * revision number are shared between the two, so that an upload clears only what it has really
 * sent.
 */
#include "app/i_controller_manager.h"
#include "app/records/inbox.h"
#include "app/records/strivix_player.h"
#include "app/utilities/x_debug.h"
#include "platform/backend.h"
#include "platform/services.h"
#include "protocol/data.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/playfab_data_provider.h"

namespace strivix {
namespace {

/// The save after this many is uploaded.
constexpr int kMaxCountedSaves = 5;

constexpr auto& kSaveKey = Constants::PLAYFAB_USER_PERSONAL_DATA_KEY;
constexpr auto& kSupportKey = Constants::PLAYFAB_USER_SUPPORT_DATA_KEY;

}  // namespace

void PlayfabDataProvider::GetPlayerData(PlayerCallback status) {
    // Both documents come with one request, so the save and the support data belong to the same
    // answer.
    platform::Get().backend.Call(protocol::GetUserData{.keys = {kSaveKey, kSupportKey}},
                                 {this, [this, status](const auto& result) { OnUserData(result, status); }},
                                 {this, [status] { status(false, nullptr); }});
}

void PlayfabDataProvider::OnUserData(const protocol::DataResult& result, const PlayerCallback& status) {
    XDebug::Log(ToJsonText(result), Mask::Networking);
    // A missing key means a new player, not an error. The fresh player goes through SetPlayerData,
    // so it is on the device and counted as a save before the caller hears of it.
    if (!result.data.contains(kSaveKey)) {
        SetPlayerData(New<StrivixPlayer>());
        return status(true, currentPlayer);
    }
    std::string error;
    const auto player = FromJsonText<StrivixPlayer>(result.data.at(kSaveKey), &error);
    // Returning here leaves currentPlayer as it was and writes nothing, so an unreadable save is
    // not replaced by an empty one.
    if (!player) {
        LogError("The stored save cannot be read: {}", error);
        return status(false, nullptr);
    }
    currentPlayer = New<StrivixPlayer>(*player);
    if (result.data.contains(kSupportKey)) {
        // Support data is optional: text that cannot be read becomes null and the login still
        // succeeds.
        _currentSupportData = FromJsonText<Shared<UserSupportData>>(result.data.at(kSupportKey)).value_or(nullptr);
    }
    status(true, New<StrivixPlayer>(*player));
}

// The device's copy is written before anything is sent, and given up only when the backend has confirmed that very
// document. So at every moment one of the two holds the latest save, and the login knows which.
void PlayfabDataProvider::SetPlayerData(Shared<StrivixPlayer> player, PlayerCallback status, bool forcedSave,
                                        bool /*savePublicData*/) {
    if (player) currentPlayer = New<StrivixPlayer>(*player);
    // Reached when no player was passed and none is loaded, so there is nothing to write.
    if (!currentPlayer) return status(false, nullptr);

    const std::string document = currentPlayer->print();
    SetString(Constants::PLAYER_DATA_SAVE_KEY, document);
    // Has to happen before Upload, which notes this number as the one it sends.
    ++revision;

    // Counting from 0, five saves raise the counter to 5 and stay on the device, and the sixth is
    // uploaded. A failed upload leaves the counter alone, so the next save tries again.
    if (forcedSave || noOfCalls >= kMaxCountedSaves) {
        return Upload(document, {this, [status, player](bool uploaded) { status(uploaded, player); }});
    }
    XDebug::Log("Saving current player to device no of calls " + ToText(noOfCalls) + " " + document, Mask::Game);
    ++noOfCalls;
    status(false, player);
}

// Takes the document as text, so changes to the player during the request do not alter what is
// sent.
void PlayfabDataProvider::Upload(std::string document, Callback<bool> onDone) {
    XDebug::Log("Uploading current player, no of calls " + ToText(noOfCalls) + " " + document, Mask::Game);
    const auto onUploaded = [this, sent = revision, onDone] {
        // Suppose revision 6 is sent and a save makes it 7 before the answer arrives. The numbers
        // differ, so the device keeps document 7 and the counter stands. The caller still gets
        // true, because its own document did arrive.
        if (sent == revision) {
            noOfCalls = 0;
            SetString(Constants::PLAYER_DATA_SAVE_KEY, kNothingUnsent);
        }
        onDone(true);
    };
    platform::Get().backend.Call(protocol::UpdateUserData{.data = {{kSaveKey, std::move(document)}}},
                                 {this, onUploaded}, {this, [onDone] { onDone(false); }});
}

// Needs a loaded player; getters that may run earlier test currentPlayer before they come here.
Shared<StrivixPlayerData> PlayfabDataProvider::CurrentSave() const {
    return currentPlayer->gameData;
}

// The name of the setter is used only for the log line. Whether the save is also uploaded is left
// to SetPlayerData and its counter.
void PlayfabDataProvider::CountSaveIf(bool setRemote, std::string_view setter) {
    if (!setRemote) return;
    SetPlayerData(currentPlayer);
    XDebug::Log(Format("Player data updated ({0})", setter), Mask::Networking);
}

void PlayfabDataProvider::SetPolicyData(Shared<PlayerPolicyDetails> details, bool setRemote) {
    // Written out before the next line moves details away, since the pointer can no longer be
    // relied on after that. The device entry is made whether or not setRemote is set.
    SetString(Constants::POLICY_ACCEPTED_VERSION_KEY, ToJsonText(details));
    CurrentSave()->policyDetails = std::move(details);
    // Goes through the manager instead of CountSaveIf, and does so even when setRemote is false.
    controllerManager->SetCurrentPlayer(currentPlayer, setRemote);
}

void PlayfabDataProvider::SetFavoriteTeam(const std::string& teamId, bool setRemote) {
    CurrentSave()->SetFavoriteTeam(teamId);
    CountSaveIf(setRemote, "SetFavoriteTeam");
}

void PlayfabDataProvider::SetFtueStatus(bool status, bool setRemote) {
    CurrentSave()->SetFtueStatus(status);
    CountSaveIf(setRemote, "SetFTUEStatus");
}

void PlayfabDataProvider::SetCurrentLevel(int level, bool setRemote) {
    CurrentSave()->SetCurrentLevel(level);
    CountSaveIf(setRemote, "SetCurrentLevel");
}

void PlayfabDataProvider::SetPlayerAvatarInventory(Shared<PlayerAvatarInventoryDetails> details, bool setRemote) {
    CurrentSave()->AddOrUpdateAvatarInventory(std::move(details));
    CountSaveIf(setRemote, "SetPlayerAvatarInventory");
}

void PlayfabDataProvider::SetMissionInventoryData(Shared<MissionInventoryDetails> details, bool setRemote) {
    CurrentSave()->SetMissionInventory(std::move(details));
    CountSaveIf(setRemote, "SetMissionInventoryData");
}

void PlayfabDataProvider::SetAppLastOpenTime(DateTime time, bool setRemote) {
    CurrentSave()->SetLastAppOpenTime(time);
    CountSaveIf(setRemote, "SetAppLastOpenTime");
}

// Changes only the save in memory. A caller that wants the removal to last has to follow it with a
// save.
void PlayfabDataProvider::RemovePlayerAvatarInventory(Shared<PlayerAvatarInventoryDetails> details) {
    CurrentSave()->RemoveAvatarInventory(std::move(details));
}

void PlayfabDataProvider::SetColorData(int colorId, ColorSlot slot) {
    CurrentSave()->SetPlayerColorData(colorId, slot);
}

void PlayfabDataProvider::AddDynamicCurrency(Shared<DynamicCurrencyDetails> details) {
    CurrentSave()->AddOrUpdateDynamicCurrency(std::move(details));
}

// The balance changes first and the transaction is then reported with the same amount, so each
// call makes one analytics entry. Saving is left to the caller, which lets several changes share
// one save.
void PlayfabDataProvider::AddCoins(int coins, const std::string& context) {
    CurrentSave()->AddCoins(coins);
    controllerManager->getAnalyticsDataController()->LogGameEconomyTransaction(CurrencyType::Coin, coins, context);
}

// Works like AddCoins, but analytics knows tokens as Gem.
void PlayfabDataProvider::AddTokens(int tokens, const std::string& context) {
    CurrentSave()->AddTokens(tokens);
    controllerManager->getAnalyticsDataController()->LogGameEconomyTransaction(CurrencyType::Gem, tokens, context);
}

int PlayfabDataProvider::GetCurrentLevelNo() const {
    return CurrentSave()->currentLevel;
}

int PlayfabDataProvider::GetCoins() const {
    return CurrentSave()->totalCoins;
}

int PlayfabDataProvider::GetTokens() const {
    return CurrentSave()->totalGameTokens;
}

DateTime PlayfabDataProvider::GetAppLastOpenTime() const {
    return CurrentSave()->GetLastTimeAppOpenTime();
}

// The test for a player comes first because CurrentSave would follow a null pointer; the three
// getters below do the same.
Shared<PlayerAvatarData> PlayfabDataProvider::GetPlayerAvatarData() const {
    return currentPlayer ? CurrentSave()->playerAvatarData : nullptr;
}

Shared<MissionInventoryDetails> PlayfabDataProvider::GetMissionInventoryDetails() const {
    return currentPlayer ? CurrentSave()->missionInventoryDetails : nullptr;
}

Shared<PlayerAvatarInventoryDetails> PlayfabDataProvider::GetPlayerAvatarInventory(int id) const {
    return currentPlayer ? CurrentSave()->GetAvatarInventoryDetail(id) : nullptr;
}

Shared<DynamicCurrencyDetails> PlayfabDataProvider::GetPlayerDynamicCurrency(int id) const {
    return currentPlayer ? CurrentSave()->GetDynamicCurrencyDetails(id) : nullptr;
}

}  // namespace strivix

#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/type_name.h"
#include "legacy/provider/i_play_fab_controller.h"

namespace strivix {

class IInternetConnectionProvider;

/// A queued change of one user-data value, made while offline.
struct PendingDataUpdate {
    std::string key;
    std::string data;
    int permission = 0;  ///< A DataPermission, by its number.
    bool removeEntry = false;
    ENGINE_RECORD(key, data, permission, removeEntry)
};

/// The in-house backend library: logins, keyed player and title data with a copy of each value on the device, and a
/// queue of the changes made offline that goes out when the device is online again. Only developer scenes make one.
/// It writes its own lines to the log, beginning "[PlayFabController]".
class PlayFabController final : public Tracked, public IPlayFabController, public IPlayFabLeaderboardController {
public:
    /// Typed reads answer with what they found and, on success, the value.
    template <class T>
    using ReadCallback = Callback<PlayFabAPIResonse, const std::optional<T>&>;

    /// The service has a single title, so `playFabTitleID` only names it in the log.
    PlayFabController(const std::string& playFabTitleID, Ref<IInternetConnectionProvider> internetConnectionProvider,
                      bool automaticallyLogin);

    bool IsNewlyCreatedUser() const override { return isNewlyCreatedUser; }
    void RequestServerTime(Callback<bool, DateTime> onServerTimeReceived) override;
    const std::optional<protocol::AccountInfo>& UserAccountInfo() const override { return userAccountInfo; }

    void LoginWithCustomID(const std::string& uid) override { LoginWithCustomID(uid, false, nullptr); }
    void LoginWithCustomID(const std::string& uid, Callback<bool> loginRequestCallback) override {
        LoginWithCustomID(uid, false, std::move(loginRequestCallback));
    }
    void LoginWithCustomID(const std::string& uid, bool allowOfflineLogin,
                           Callback<bool> loginRequestCallback) override;
    void LoginWithDeviceID() override { LoginWithDeviceID(nullptr); }
    void LoginWithDeviceID(Callback<bool> loginRequestCallback) override;
    void LoginWithEmail(const std::string& email, const std::string& password) override {
        LoginWithEmail(email, password, nullptr);
    }
    void LoginWithEmail(const std::string& email, const std::string& password,
                        Callback<bool> loginRequestCallback) override;

    bool IsLoggingIn() const override { return isLoggingIn; }
    bool IsLoggedIn() const override;
    bool IsLoggedInOffline() override;
    bool IsAnonymousLogin() const override;
    bool PlayingOffline() const { return playingOffline; }
    const std::string& CurrentLoginId() const { return currentLoginId; }

    void Unlink(Action onSuccessful, Callback<const protocol::Error&> onFailure) override;

    void MergeUserWithUsernamePassword(const std::string& email, const std::string& password) override {
        MergeUserWithUsernamePassword(email, password, "", nullptr);
    }
    void MergeUserWithUsernamePassword(const std::string& email, const std::string& password,
                                       const std::string& username) override {
        MergeUserWithUsernamePassword(email, password, username, nullptr);
    }
    void MergeUserWithUsernamePassword(const std::string& email, const std::string& password,
                                       const std::string& username, Callback<bool> mergeRequestCallback) override;

    void SetLanguageAndRegion(const std::string& language, const std::string& region) override;
    void SendAccountRecoveryEmail(const std::string& email) override;

    void SaveUserDisplayName(const std::string& displayName) override { SaveUserDisplayName(displayName, nullptr); }
    void SaveUserDisplayName(const std::string& displayName, Callback<bool> callback) override;

    void GetAccountInfo(Callback<bool, const std::optional<protocol::AccountInfo>&> callback) {
        GetAccountInfo(currentLoginId, std::move(callback));
    }
    void GetAccountInfo(const std::string& uid, Callback<bool, const std::optional<protocol::AccountInfo>&> callback) {
        FetchAccountInfo(false, uid, std::move(callback));
    }

    // ---- Saves. Every one ends in the keyed save of JSON text; the permission is Private unless given.

    void SavePlayerData(const std::string& key, const std::string& data) {
        SavePlayerData(key, data, DataPermission::Private, nullptr);
    }
    void SavePlayerData(const std::string& key, const std::string& data, DataPermission permission) {
        SavePlayerData(key, data, permission, nullptr);
    }
    void SavePlayerData(const std::string& key, const std::string& data, Callback<bool> callback) override {
        SavePlayerData(key, data, DataPermission::Private, std::move(callback));
    }
    void SavePlayerData(const std::string& key, const std::string& data, DataPermission permission,
                        Callback<bool> callback) override;

    /// A savable record goes under its own key, as its own text.
    template <std::derived_from<ISavableSerialisablePlayFabData> T>
    void SavePlayerData(const T& data) {
        SavePlayerData(data, DataPermission::Private);
    }
    template <std::derived_from<ISavableSerialisablePlayFabData> T>
    void SavePlayerData(const T& data, DataPermission permission) {
        SavePlayerData(data, permission, Callback<bool>());
    }
    template <std::derived_from<ISavableSerialisablePlayFabData> T>
    void SavePlayerData(const T& data, Callback<bool> callback) {
        SavePlayerData(data.Key(), data.ToJson(), DataPermission::Private, std::move(callback));
    }
    template <std::derived_from<ISavableSerialisablePlayFabData> T>
    void SavePlayerData(const T& data, DataPermission permission, Callback<bool> callback) {
        SavePlayerData(data.Key(), data.ToJson(), permission, std::move(callback));
    }
    /// Any other value goes under the given key, as the JSON writer's text.
    template <class T>
        requires(!std::convertible_to<T, std::string>)
    void SavePlayerData(const std::string& key, const T& data) {
        SavePlayerData(key, data, DataPermission::Private);
    }
    template <class T>
        requires(!std::convertible_to<T, std::string>)
    void SavePlayerData(const std::string& key, const T& data, DataPermission permission) {
        SavePlayerData(key, data, permission, Callback<bool>());
    }
    template <class T>
        requires(!std::convertible_to<T, std::string>)
    void SavePlayerData(const std::string& key, const T& data, Callback<bool> callback) {
        SavePlayerData(key, data, DataPermission::Private, std::move(callback));
    }
    template <class T>
        requires(!std::convertible_to<T, std::string>)
    void SavePlayerData(const std::string& key, const T& data, DataPermission permission, Callback<bool> callback) {
        SavePlayerData(key, ToJsonText(data), permission, std::move(callback));
    }

    // ---- Removals

    void RemovePlayerData(const std::string& key) override { RemovePlayerData(key, nullptr); }
    void RemovePlayerData(const std::string& key, Callback<bool> callback) override;
    template <std::derived_from<ISerialisablePlayFabData> T>
    void RemovePlayerData(const T& data) {
        RemovePlayerData(data.Key(), nullptr);
    }
    template <std::derived_from<ISerialisablePlayFabData> T>
    void RemovePlayerData(const T& data, Callback<bool> callback) {
        RemovePlayerData(data.Key(), std::move(callback));
    }

    // ---- Typed reads. Online they ask the backend and keep a copy; offline they read the copy.

    /// The record type's own key.
    template <std::derived_from<ISerialisablePlayFabData> T>
    void GetPlayerData(ReadCallback<T> callback) {
        GetPlayerData<T>(T().Key(), std::move(callback));
    }
    /// The signed-in player's value.
    template <class T>
    void GetPlayerData(const std::string& key, ReadCallback<T> callback) {
        if (!userAccountInfo) {
            LogError("No user account data was found.");
            return callback(PlayFabAPIResonse::NoData, std::nullopt);
        }
        GetPlayerData<T>(userAccountInfo->playerId, key, std::move(callback));
    }
    template <class T>
    void GetPlayerData(const std::string& userID, const std::string& key, ReadCallback<T> callback) {
        ReadPlayerText(userID, key, Converting<T>(std::move(callback)));
    }
    template <std::derived_from<ISerialisablePlayFabData> T>
    void GetTitleData(ReadCallback<T> callback, const std::string& mockData) {
        GetTitleData<T>(T().Key(), std::move(callback), mockData);
    }
    /// A non-empty `mockData` stands in for the value, when the backend has one.
    template <class T>
    void GetTitleData(const std::string& key, ReadCallback<T> callback, const std::string& mockData) {
        ReadTitleText(key, Converting<T>(std::move(callback)), mockData);
    }

    /// Stored or received text as a T: the text itself, a bool, an int or a float, or else what the JSON reader makes
    /// of it. Nothing for an empty text, or one that does not convert.
    template <class T>
    static std::optional<T> GetObjectFromData(const std::string& text) {
        if (text.empty()) return std::nullopt;
        if constexpr (std::same_as<T, std::string>) {
            return text;
        } else if constexpr (std::same_as<T, bool>) {
            return ParseBool(text);
        } else if constexpr (std::same_as<T, int>) {
            return ParseInt(text);
        } else if constexpr (std::same_as<T, float>) {
            return ParseFloat(text);
        } else {
            std::optional<T> value = FromJsonText<T>(text);
            if (!value) LogUnreadable(NameOfType(typeid(T)));
            return value;
        }
    }

    void Logout() override;
    void TriggerOffline() override { playingOffline = true; }

    void SubmitHighScore(const std::string& tableName, int score, Callback<bool> callback) override;
    void GetPlayersScore(const std::string& tableName,
                         Callback<bool, const std::optional<protocol::LeaderboardEntry>&> callback) override;
    void GetLeaderboard(const std::string& tableName,
                        Callback<bool, const std::vector<protocol::LeaderboardEntry>&> callback) override {
        GetLeaderboard(tableName, 0, 10, std::move(callback));
    }
    void GetLeaderboard(const std::string& tableName, int startPosition, int maxResults,
                        Callback<bool, const std::vector<protocol::LeaderboardEntry>&> callback) override;

    /// The offline queue, in arrival order.
    const std::vector<PendingDataUpdate>& PendingDataUpdates() const { return pendingDataUpdates; }
    /// The key of a value that the device keeps: the account's id, the category and the key, joined by "_".
    std::string LocalKey(const std::string& category, const std::string& key);

private:
    using TextCallback = Callback<PlayFabAPIResonse, const std::string&>;

    template <class T>
    TextCallback Converting(ReadCallback<T> callback) {
        return {kNoOwner, [callback](PlayFabAPIResonse response, const std::string& text) {
                    if (response != PlayFabAPIResonse::Success) return callback(response, std::nullopt);
                    const std::optional<T> value = GetObjectFromData<T>(text);
                    callback(value ? PlayFabAPIResonse::Success : PlayFabAPIResonse::NoData, value);
                }};
    }

    static void LogError(const std::string& message);
    static void LogUnreadable(const std::string& typeName);

    bool HasConnection(bool requestFreshPing) const;
    void CompleteLogin(bool newlyCreated);
    void FailLogin(const protocol::Error& error);
    void EndLogin(bool success);
    void FetchAccountInfo(bool forced, const std::string& uid,
                          Callback<bool, const std::optional<protocol::AccountInfo>&> callback);
    void ReadPlayerText(const std::string& userID, const std::string& key, TextCallback callback);
    void ReadTitleText(const std::string& key, TextCallback callback, const std::string& mockData);
    /// Offline: the device's copy, if the library counts as logged in.
    void ReadCopy(const std::string& cacheKey, const TextCallback& callback);

    PendingDataUpdate* FindPending(const std::string& key);
    void DropPending(const std::string& key);
    void LoadQueue();
    void StoreQueue();
    void PushQueue();
    void OnWentOnline();

    Callback<bool> m_currentLoginCallback;
    Callback<bool> m_currentMergeDetailsCallback;
    std::vector<PendingDataUpdate> pendingDataUpdates;
    Ref<IInternetConnectionProvider> internetConnectionProvider;
    std::string currentLoginId;
    bool isLoggingIn = false;
    bool playingOffline = false;
    bool isNewlyCreatedUser = false;
    bool pushing = false;
    /// The keys whose removal the backend refused in this push, which stay queued for the next one.
    std::vector<std::string> refusedRemovals;
    std::optional<protocol::AccountInfo> userAccountInfo;
    Callback<bool, DateTime> onServerTimeReceived;
    int fallbackOwners = 0;
};

}  // namespace strivix

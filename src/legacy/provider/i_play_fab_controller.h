/*
 * Declares two abstract interfaces that keep callers apart from the backend: one for logins, the
 * account and the player's stored data, the other for leaderboards. Requests return nothing and
 * answer through callbacks; where a callback starts with a bool, it tells success from failure.
 * Logins and logouts are also announced through two public events, so a scene can follow the
 * session without having started it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/common.h"
#include "engine/core/date_time.h"
#include "legacy/provider/play_fab_data.h"
#include "protocol/accounts.h"
#include "protocol/data.h"
#include "protocol/error.h"
#include "protocol/leaderboards.h"

namespace strivix {

using LoggedIn = Event<bool /*isNewUser*/>;
using LoggedOut = Event<>;
using DataPermission = protocol::DataPermission;

/// The in-house library's way to the backend, for developer scenes.
class IPlayFabController {
public:
    virtual ~IPlayFabController() = default;

    virtual bool IsNewlyCreatedUser() const = 0;
    // In PlayFabController the time that comes with false is the device's own UTC clock, so a
    // caller that needs the server's time must test the flag first.
    virtual void RequestServerTime(Callback<bool, DateTime> onServerTimeReceived) = 0;
    virtual const std::optional<protocol::AccountInfo>& UserAccountInfo() const = 0;

    virtual void LoginWithCustomID(const std::string& uid) = 0;
    virtual void LoginWithCustomID(const std::string& uid, Callback<bool> loginRequestCallback) = 0;
    // With allowOfflineLogin and no connection, PlayFabController accepts a uid whose account
    // details an earlier login stored on this device.
    virtual void LoginWithCustomID(const std::string& uid, bool allowOfflineLogin,
                                   Callback<bool> loginRequestCallback) = 0;
    virtual void LoginWithDeviceID() = 0;
    virtual void LoginWithDeviceID(Callback<bool> loginRequestCallback) = 0;
    virtual void LoginWithEmail(const std::string& email, const std::string& password) = 0;
    virtual void LoginWithEmail(const std::string& email, const std::string& password,
                                Callback<bool> loginRequestCallback) = 0;

    virtual bool IsLoggingIn() const = 0;
    virtual bool IsLoggedIn() const = 0;
    // Not const like its neighbours, because PlayFabController ends offline play here once the
    // connection is back.
    virtual bool IsLoggedInOffline() = 0;
    virtual bool IsAnonymousLogin() const = 0;

    // PlayFabController raises this before it runs the login callback, and not at all for a failed
    // login.
    LoggedIn OnLogin;
    LoggedOut OnLoggedOut;

    virtual void Unlink(Action onSuccessful, Callback<const protocol::Error&> onFailure) = 0;

    virtual void MergeUserWithUsernamePassword(const std::string& email, const std::string& password) = 0;
    virtual void MergeUserWithUsernamePassword(const std::string& email, const std::string& password,
                                               const std::string& username) = 0;
    virtual void MergeUserWithUsernamePassword(const std::string& email, const std::string& password,
                                               const std::string& username, Callback<bool> mergeRequestCallback) = 0;

    virtual void SetLanguageAndRegion(const std::string& language, const std::string& region) = 0;
    virtual void SendAccountRecoveryEmail(const std::string& email) = 0;

    virtual void SaveUserDisplayName(const std::string& displayName) = 0;
    virtual void SaveUserDisplayName(const std::string& displayName, Callback<bool> callback) = 0;

    /// Stores JSON text under the key. The typed saves, reads and removals are templates of PlayFabController.
    virtual void SavePlayerData(const std::string& key, const std::string& data, Callback<bool> callback) = 0;
    virtual void SavePlayerData(const std::string& key, const std::string& data, DataPermission permission,
                                Callback<bool> callback) = 0;
    virtual void RemovePlayerData(const std::string& key) = 0;
    // Without a connection PlayFabController queues the removal and reports false, whereas a save
    // that it queues reports true.
    virtual void RemovePlayerData(const std::string& key, Callback<bool> callback) = 0;

    virtual void Logout() = 0;
    virtual void TriggerOffline() = 0;
};

class IPlayFabLeaderboardController {
public:
    virtual ~IPlayFabLeaderboardController() = default;

    virtual void SubmitHighScore(const std::string& tableName, int score, Callback<bool> callback) = 0;
    // True with an empty optional means that the request worked but returned no entry; false means
    // that it failed or was not sent.
    virtual void GetPlayersScore(const std::string& tableName,
                                 Callback<bool, const std::optional<protocol::LeaderboardEntry>&> callback) = 0;
    virtual void GetLeaderboard(const std::string& tableName,
                                Callback<bool, const std::vector<protocol::LeaderboardEntry>&> callback) = 0;
    virtual void GetLeaderboard(const std::string& tableName, int startPosition, int maxResults,
                                Callback<bool, const std::vector<protocol::LeaderboardEntry>&> callback) = 0;
};

}  // namespace strivix

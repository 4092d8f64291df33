/*
 * Logs the player in, then keeps account details and player data both on the backend and in the
 * encrypted local store. A login that gets an answer ends in CompleteLogin or FailLogin;
 * CompleteLogin gets the account details first, because the local keys, the queue's among them,
 * are built from the player id. Saves, removals and reads choose between backend and store by
 * HasConnection, and changes made offline wait in pendingDataUpdates. PushQueue sends those by
 * calling SavePlayerData and RemovePlayerData again, which take an entry off the queue when the
 * backend accepts it, and it continues from their callbacks.
 */
#include "legacy/provider/play_fab_controller.h"

#include "app/i_internet_connection_provider.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/text.h"
#include "platform/backend.h"
#include "platform/device.h"
#include "platform/services.h"

namespace strivix {
namespace {

// The library's values carry the login id in their keys, and a custom id is all it takes to enter an account, so
// they live in the encrypted store, where neither keys nor values can be read.
using Store = SecurePreferences;

constexpr std::string_view kPrefix = "[PlayFabController] ";

platform::Backend& Backend() {
    return platform::Get().backend;
}

// Keyed by login id and not by player id, because an offline login has nothing else to look the
// account up with. The uid "abc" gives "playfab_account_abc".
std::string AccountKey(const std::string& uid) {
    return "playfab_account_" + uid;
}

// Saves after each write, so callers such as StoreQueue need no flush of their own.
void Write(const std::string& key, const std::string& value) {
    Store::SetString(key, value);
    Store::Save();
}

void Forget(const std::string& key) {
    Store::DeleteKey(key);
    Store::Save();
}

void LogFailure(std::string_view what, const protocol::Error& error) {
    LogWarning("{}{} {}", kPrefix, what, error.message);
    LogWarning("{}{}", kPrefix, error.Report());
}

}  // namespace

// The provider may be null. HasConnection then stays false, and the controller behaves as if it
// were offline for good.
PlayFabController::PlayFabController(const std::string& playFabTitleID,
                                     Ref<IInternetConnectionProvider> internetConnectionProvider,
                                     bool automaticallyLogin)
    : internetConnectionProvider(internetConnectionProvider) {
    if (!playFabTitleID.empty()) LogInfo("{}Title {}", kPrefix, playFabTitleID);
    if (internetConnectionProvider) {
        internetConnectionProvider->WentOnline.Add(this, &PlayFabController::OnWentOnline);
    }
    // This needs the provider field, which the initialiser list has already set; the login checks
    // the connection before anything else.
    if (automaticallyLogin) LoginWithDeviceID();
}

void PlayFabController::LogError(const std::string& message) {
    engine::LogError("{}", message);
}

void PlayFabController::LogUnreadable(const std::string& typeName) {
    LogWarning("{}Unable to deserialize data with into type {}", kPrefix, typeName);
}

// The flag is handed to the provider unchanged. Logins, merges, saves and removals ask with true,
// while reads, leaderboards and PushQueue's own check ask with false.
bool PlayFabController::HasConnection(bool requestFreshPing) const {
    return internetConnectionProvider && internetConnectionProvider->HasInternetConnection(requestFreshPing);
}

// Player "P1", category "titleData" and key "shop" give "P1_titleData_shop". Without account
// details each call returns a different key, the counter telling apart calls within one clock
// tick, so a caller that needs the key twice must keep the first result, as SavePlayerData does
// with copyKey.
std::string PlayFabController::LocalKey(const std::string& category, const std::string& key) {
    // Without an account the key must never match another: the value is as good as unsaved.
    const std::string owner =
        userAccountInfo ? userAccountInfo->playerId : DateTime::UtcNow().ToIso() + "#" + ToText(++fallbackOwners);
    return owner + "_" + category + "_" + key;
}

// ---- Logins

void PlayFabController::LoginWithCustomID(const std::string& uid, bool allowOfflineLogin,
                                          Callback<bool> loginRequestCallback) {
    // Set before the branches, since CompleteLogin, the player data keys and Unlink read the login
    // id from this field.
    currentLoginId = uid;
    if (HasConnection(true)) {
        m_currentLoginCallback = std::move(loginRequestCallback);
        isLoggingIn = true;
        playingOffline = false;
        Backend().Call(protocol::LoginWithCustomId{.customId = uid, .createAccount = true},
                       {this, [this](const protocol::LoginResult& result) { CompleteLogin(result.newlyCreated); }},
                       {this, &PlayFabController::FailLogin});
    } else if (allowOfflineLogin && Store::HasKey(AccountKey(uid))) {
        // The stored account is the proof that this uid has logged in here before. The offline
        // flag has to be set before CompleteLogin, because FetchAccountInfo reads it to choose the
        // stored copy; without it the missing backend login would end the attempt with false.
        m_currentLoginCallback = std::move(loginRequestCallback);
        playingOffline = true;
        CompleteLogin(false);
    } else if (loginRequestCallback) {
        loginRequestCallback(false);
    }
}

// Has no offline way in: without a connection the callback gets false at once and the login state
// stays as it was. Of the three kinds of login, only LoginWithCustomID can go on from a stored
// account.
void PlayFabController::LoginWithDeviceID(Callback<bool> loginRequestCallback) {
    if (!HasConnection(true)) {
        if (loginRequestCallback) loginRequestCallback(false);
        return;
    }
    m_currentLoginCallback = std::move(loginRequestCallback);
    isLoggingIn = true;
    const platform::DeviceInfo& device = platform::Get().device.Info();
    Backend().Call(protocol::LoginWithCustomId{.customId = device.uniqueId, .createAccount = true},
                   {this, [this](const protocol::LoginResult& result) { CompleteLogin(result.newlyCreated); }},
                   {this, &PlayFabController::FailLogin});
}

void PlayFabController::LoginWithEmail(const std::string& email, const std::string& password,
                                       Callback<bool> loginRequestCallback) {
    if (!HasConnection(true)) {
        if (loginRequestCallback) loginRequestCallback(false);
        return;
    }
    m_currentLoginCallback = std::move(loginRequestCallback);
    isLoggingIn = true;
    Backend().Call(protocol::LoginWithEmail{.email = email, .password = password},
                   {this, [this](const protocol::LoginResult& result) { CompleteLogin(result.newlyCreated); }},
                   {this, &PlayFabController::FailLogin});
}

// The flag is cleared before the callback runs, so a callback that asks IsLoggingIn, or starts a
// new attempt, finds this one finished.
void PlayFabController::FailLogin(const protocol::Error& error) {
    isLoggingIn = false;
    LogWarning("{}Login failure : {}", kPrefix, error.Report());
    EndLogin(false);
}

// The field is emptied before the call. A callback that starts another login can then store its
// own callback there without losing it when this method returns, and no callback runs twice.
void PlayFabController::EndLogin(bool success) {
    const Callback<bool> callback = std::exchange(m_currentLoginCallback, nullptr);
    if (callback) callback(success);
}

// Shared end of online and offline logins. Account details that are already held are reused, since
// the fetch is not forced; if there are none to be had, the login fails even though the backend
// accepted it.
void PlayFabController::CompleteLogin(bool newlyCreated) {
    isNewlyCreatedUser = newlyCreated;
    FetchAccountInfo(false, currentLoginId, {this, [this](bool found, const std::optional<protocol::AccountInfo>&) {
                                                 if (!found) {
                                                     isLoggingIn = false;
                                                     return EndLogin(false);
                                                 }
                                                 // Possible only now: LocalKey names the stored queue
                                                 // after the player id, which comes with the account
                                                 // details.
                                                 LoadQueue();
                                                 // Nothing here waits for the push to end, so a
                                                 // listener of OnLogin must not assume that the queue
                                                 // is empty.
                                                 if (!pendingDataUpdates.empty() && HasConnection(true)) PushQueue();
                                                 isLoggingIn = false;
                                                 OnLogin.Raise(isNewlyCreatedUser);
                                                 EndLogin(true);
                                             }});
}

// Tries its sources in a fixed order: details already in memory unless forced, then the backend,
// then the stored copy. The copy is read only in offline play and with a uid; in offline play with
// an empty uid the request still goes to the backend.
void PlayFabController::FetchAccountInfo(bool forced, const std::string& uid,
                                         Callback<bool, const std::optional<protocol::AccountInfo>&> callback) {
    if (!playingOffline && !Backend().IsLoggedIn()) return callback(false, std::nullopt);
    if (!forced && userAccountInfo) return callback(true, userAccountInfo);
    if (!playingOffline || uid.empty()) {
        const auto onInfo = [this, uid, callback](const protocol::AccountInfo& info) {
            userAccountInfo = info;
            // This is the entry whose presence LoginWithCustomID tests before it allows an offline
            // login. Without this write the account could not be entered offline later.
            Write(AccountKey(uid), ToJsonText(info));
            callback(true, userAccountInfo);
        };
        const auto onError = [callback](const protocol::Error& error) {
            LogFailure("Account info failure :", error);
            callback(false, std::nullopt);
        };
        return Backend().Call(protocol::GetAccountInfo{}, {this, onInfo}, {this, onError});
    }
    const std::optional<protocol::AccountInfo> stored =
        FromJsonText<protocol::AccountInfo>(Store::GetString(AccountKey(uid)));
    // Text that yields no account ends in false and leaves userAccountInfo as it was.
    if (!stored) return callback(false, std::nullopt);
    userAccountInfo = stored;
    callback(true, userAccountInfo);
}

// Offline play counts as logged in, which is why SavePlayerData can queue changes and ReadCopy can
// answer without a backend session. Code that needs a real session asks the backend directly.
bool PlayFabController::IsLoggedIn() const {
    return playingOffline || Backend().IsLoggedIn();
}

bool PlayFabController::IsLoggedInOffline() {
    // Asking changes the state: once the connection is back the flag is dropped here, and from
    // then on IsLoggedIn depends on the backend alone.
    if (playingOffline && HasConnection(false)) playingOffline = false;
    return playingOffline;
}

bool PlayFabController::IsAnonymousLogin() const {
    // Also false when no account details are held, so false alone does not prove that an email is
    // linked.
    return userAccountInfo && userAccountInfo->email.empty();
}

void PlayFabController::Logout() {
    currentLoginId.clear();
    userAccountInfo.reset();
    Backend().ForgetCredentials();
    // Raised last, so listeners find the login id, account details and credentials already
    // cleared. The stored copies are left in place, so the same custom id can still log in offline
    // afterwards.
    OnLoggedOut.Raise();
}

void PlayFabController::Unlink(Action onSuccessful, Callback<const protocol::Error&> onFailure) {
    Backend().Call(protocol::Unlink{.kind = protocol::IdentityKind::CustomId, .customId = currentLoginId},
                   {this, [onSuccessful](const protocol::Done&) { onSuccessful(); }}, std::move(onFailure));
}

void PlayFabController::MergeUserWithUsernamePassword(const std::string& email, const std::string& password,
                                                      const std::string& username,
                                                      Callback<bool> mergeRequestCallback) {
    if (!HasConnection(true)) {
        if (mergeRequestCallback) mergeRequestCallback(false);
        return;
    }
    m_currentMergeDetailsCallback = std::move(mergeRequestCallback);
    const auto onMerged = [this](const protocol::Done&) {
        // Forced, because the details in memory date from before the link and would still lack the
        // email that IsAnonymousLogin looks at. The callback gets true whatever the refresh
        // returns, since the link itself has already succeeded.
        FetchAccountInfo(true, currentLoginId, {this, [this](bool, const std::optional<protocol::AccountInfo>&) {
                                                    const Callback<bool> callback =
                                                        std::exchange(m_currentMergeDetailsCallback, nullptr);
                                                    if (callback) callback(true);
                                                }});
    };
    const auto onError = [this](const protocol::Error& error) {
        LogWarning("{}Merge details failure : {}", kPrefix, error.Report());
        const Callback<bool> callback = std::exchange(m_currentMergeDetailsCallback, nullptr);
        if (callback) callback(false);
    };
    Backend().Call(protocol::LinkEmail{.email = email, .password = password, .username = username}, {this, onMerged},
                   {this, onError});
}

// ---- Small requests

void PlayFabController::RequestServerTime(Callback<bool, DateTime> callback) {
    if (!HasConnection(false)) return callback(false, DateTime::UtcNow());
    onServerTimeReceived = std::move(callback);
    const auto onTime = [this](const protocol::TimeResult& result) {
        if (onServerTimeReceived) onServerTimeReceived(true, DateTime::FromUnixMilliseconds(result.unixMilliseconds));
    };
    const auto onError = [this](const protocol::Error& error) {
        LogWarning("{}{}", kPrefix, error.message);
        if (onServerTimeReceived) onServerTimeReceived(false, DateTime::UtcNow());
    };
    Backend().Call(protocol::GetTime{}, {this, onTime}, {this, onError});
}

void PlayFabController::SetLanguageAndRegion(const std::string& language, const std::string&) {
    if (!HasConnection(false)) return;
    const std::vector<std::string> parts = Split(language, '-');
    // Only a two-part tag is shortened: "en-US" is sent as "en", while "en" and a three-part tag
    // such as "zh-Hant-TW" go out unchanged.
    const std::string sent = parts.size() == 2 ? parts[0] : language;
    Backend().Call(protocol::SetProfileLanguage{.language = sent},
                   {this, [](const protocol::Done&) { LogInfo("{}Set Language completed", kPrefix); }},
                   {this, [](const protocol::Error& error) { LogFailure("Set Language failure :", error); }});
}

void PlayFabController::SendAccountRecoveryEmail(const std::string& email) {
    Backend().Call(protocol::SendRecoveryEmail{.email = email});
}

void PlayFabController::SaveUserDisplayName(const std::string& displayName, Callback<bool> callback) {
    Backend().Call(protocol::UpdateDisplayName{.displayName = displayName},
                   {this, [callback](const protocol::Done&) { callback(true); }},
                   {this, [callback](const protocol::Error& error) {
                        LogFailure("Display name failure :", error);
                        callback(false);
                    }});
}

// ---- Player data and the queue

PendingDataUpdate* PlayFabController::FindPending(const std::string& key) {
    // The first match is the only one, since saves and removals look for an entry here before they
    // add one. The result points into the vector, so use it at once: adding or erasing an entry
    // can invalidate it.
    const auto found = std::ranges::find(pendingDataUpdates, key, &PendingDataUpdate::key);
    return found == pendingDataUpdates.end() ? nullptr : &*found;
}

void PlayFabController::DropPending(const std::string& key) {
    std::erase_if(pendingDataUpdates, [&](const PendingDataUpdate& update) { return update.key == key; });
}

// What the callback's value means depends on the branch. Online it is the backend's answer,
// offline in a session true means queued and kept locally, and without a session the change is
// refused with false.
void PlayFabController::SavePlayerData(const std::string& key, const std::string& data, DataPermission permission,
                                       Callback<bool> callback) {
    const std::string copyKey = LocalKey("playerData-" + currentLoginId, key);
    if (HasConnection(true)) {
        // The local copy does not wait for the backend's answer, so it can hold a value that the
        // backend then refuses.
        Write(copyKey, data);
        if (!Backend().IsLoggedIn()) {
            if (callback) callback(false);
            return;
        }
        // Once the backend has this value, an older change of the key still in the queue must not follow it there.
        const auto onSaved = [this, key, callback](const protocol::Done&) {
            if (FindPending(key)) {
                DropPending(key);
                StoreQueue();
            }
            if (callback) callback(true);
        };
        Backend().Call(protocol::UpdateUserData{.data = {{key, data}}, .permission = permission}, {this, onSaved},
                       {this, [callback](const protocol::Error&) {
                            if (callback) callback(false);
                        }});
    } else if (IsLoggedIn()) {
        // Overwriting in place keeps one entry per key at its old position in the queue. Saving 1
        // and then 2 offline sends only 2, and a save after an offline removal turns the entry
        // back into a save.
        if (PendingDataUpdate* pending = FindPending(key)) {
            *pending = {key, data, static_cast<int>(permission), false};
        } else {
            pendingDataUpdates.push_back({key, data, static_cast<int>(permission), false});
        }
        StoreQueue();
        Write(copyKey, data);
        if (callback) callback(true);
    } else if (callback) {
        callback(false);
    }
}

void PlayFabController::RemovePlayerData(const std::string& key, Callback<bool> callback) {
    const std::string copyKey = LocalKey("playerData-" + currentLoginId, key);
    if (HasConnection(true)) {
        Forget(copyKey);
        // Dropped before the backend answers, a queued change would be lost with a removal that it then refuses, and a
        // queued save of the key must not bring the value back later. So the queued change goes once the removal is
        // done, and a refused removal is queued in its place, to be sent again by the next push without holding back
        // what is queued after it.
        const auto onRemoved = [this, key, callback](const protocol::Done&) {
            if (FindPending(key)) {
                DropPending(key);
                StoreQueue();
            }
            if (callback) callback(true);
        };
        const auto onError = [this, key, callback](const protocol::Error&) {
            // Only a queued save is turned into a removal, keeping its permission. An entry that
            // is already a removal stays as it is, and with nothing queued for the key the refusal
            // is only reported to the caller.
            if (PendingDataUpdate* pending = FindPending(key); pending && !pending->removeEntry) {
                *pending = {key, "", pending->permission, true};
                StoreQueue();
            }
            if (callback) callback(false);
        };
        Backend().Call(protocol::UpdateUserData{.keysToRemove = {key}}, {this, onRemoved}, {this, onError});
        return;
    }
    // An existing entry keeps its place and becomes a removal, so the older save is no longer
    // sent. The permission 0 of a new entry has no effect, as PushQueue passes only the key for
    // removals.
    if (PendingDataUpdate* pending = FindPending(key)) {
        pending->removeEntry = true;
        pending->data.clear();
    } else {
        pendingDataUpdates.push_back({key, "", 0, true});
    }
    StoreQueue();
    Forget(copyKey);
    // False although the removal is queued, because the backend still has the value. PushQueue
    // relies on this: if the connection drops between its check and this call, false makes it note
    // the key and go on, where true would make it pick the same entry again.
    if (callback) callback(false);
}

void PlayFabController::LoadQueue() {
    const std::optional<std::vector<PendingDataUpdate>> stored =
        FromJsonText<std::vector<PendingDataUpdate>>(Store::GetString(LocalKey("manifest", "manifest")));
    // Replaces the queue in memory instead of adding to it; if nothing usable is stored, the queue
    // becomes empty.
    pendingDataUpdates = stored.value_or(std::vector<PendingDataUpdate>{});
}

void PlayFabController::StoreQueue() {
    // Rewrites the whole queue under a key of the player's own, such as "P1_manifest_manifest", so
    // one account does not pick up another's changes.
    Write(LocalKey("manifest", "manifest"), ToJsonText(pendingDataUpdates));
}

// One change at a time, in queue order. A save that fails stays, with all after it, until the next push; the push goes
// on past a removal whatever its answer, and a refused one stays queued for the next push.
void PlayFabController::PushQueue() {
    // Finds the first entry not yet refused in this push. With a removal of A and a save of B
    // queued, a refused A is noted in refusedRemovals, the next round skips it and sends B, and
    // the round after that finds nothing to send and stops with A still queued.
    const auto next = std::ranges::find_if(pendingDataUpdates, [this](const PendingDataUpdate& update) {
        return !update.removeEntry || std::ranges::find(refusedRemovals, update.key) == refusedRemovals.end();
    });
    if (next == pendingDataUpdates.end() || !HasConnection(false)) {
        pushing = false;
        // Cleared at the end of a push so that the next one tries the refused removals again;
        // otherwise they would be skipped from then on.
        refusedRemovals.clear();
        return StoreQueue();
    }
    pushing = true;
    // A copy, because the call below erases or rewrites the entry in the vector, and a reference
    // to it would no longer hold.
    const PendingDataUpdate first = *next;
    if (first.removeEntry) {
        return RemovePlayerData(first.key, {this, [this, key = first.key](bool done) {
                                                if (!done) refusedRemovals.push_back(key);
                                                PushQueue();
                                            }});
    }
    const auto onSaved = [this](bool done) {
        // By the time of a true answer, SavePlayerData has dropped the entry it sent, so starting
        // again from the front reaches the next one.
        if (done) return PushQueue();
        pushing = false;
        refusedRemovals.clear();
        StoreQueue();
    };
    SavePlayerData(first.key, first.data, static_cast<DataPermission>(first.permission), {this, onSaved});
}

void PlayFabController::OnWentOnline() {
    if (!IsLoggedIn()) return LoginWithDeviceID();
    // A push in progress goes on by itself through its callbacks. Without this test, a connection
    // that drops and returns meanwhile would start a second chain that sends the same entries
    // again.
    if (!pushing) PushQueue();
}

// ---- Reads

void PlayFabController::ReadCopy(const std::string& cacheKey, const TextCallback& callback) {
    // Used only without a connection. A session with no stored copy gives NoData, while no session
    // at all gives FailedToConnect even if a copy exists.
    if (IsLoggedIn() && Store::HasKey(cacheKey))
        return callback(PlayFabAPIResonse::Success, Store::GetString(cacheKey));
    callback(IsLoggedIn() ? PlayFabAPIResonse::NoData : PlayFabAPIResonse::FailedToConnect, "");
}

void PlayFabController::ReadPlayerText(const std::string& userID, const std::string& key, TextCallback callback) {
    // The same key that SavePlayerData writes, so an offline read returns a value saved offline
    // before it has been sent. It is built before the request, so the answer is stored under the
    // account that asked, even if the login changes meanwhile.
    const std::string cacheKey = LocalKey("playerData-" + currentLoginId, key);
    if (!HasConnection(false)) return ReadCopy(cacheKey, callback);
    const auto onData = [key, cacheKey, callback](const protocol::DataResult& result) {
        const auto found = result.data.find(key);
        if (found == result.data.end()) return callback(PlayFabAPIResonse::NoData, "");
        Write(cacheKey, found->second);
        LogInfo("{}{}: {}", kPrefix, key, found->second);
        callback(PlayFabAPIResonse::Success, found->second);
    };
    // A request that fails does not fall back on the local copy; ReadCopy answers only when there
    // was no connection to begin with.
    const auto onError = [key, callback](const protocol::Error& error) {
        LogFailure("Get player data failure for " + key + ":", error);
        callback(PlayFabAPIResonse::FailedToConnect, "");
    };
    Backend().Call(protocol::GetUserData{.keys = {key}, .playerId = userID}, {this, onData}, {this, onError});
}

void PlayFabController::ReadTitleText(const std::string& key, TextCallback callback, const std::string& mockData) {
    const std::string cacheKey = LocalKey("titleData", key);
    LogInfo("ppkey: {}", cacheKey);
    if (!HasConnection(false)) return ReadCopy(cacheKey, callback);
    const auto onData = [key, cacheKey, callback, mockData](const protocol::DataResult& result) {
        LogInfo("Response received!!! {}", result.data.size());
        const auto found = result.data.find(key);
        if (found == result.data.end()) return callback(PlayFabAPIResonse::NoData, "");
        // Mock text only stands in for a value that the backend has: a missing key has already
        // returned NoData, and offline reads leave before this point. It is also what gets stored,
        // so a later offline read returns the mock text.
        const std::string value = mockData.empty() ? found->second : mockData;
        Write(cacheKey, value);
        callback(PlayFabAPIResonse::Success, value);
    };
    const auto onError = [key, callback](const protocol::Error& error) {
        LogFailure("Get title data failure for " + key + ":", error);
        callback(PlayFabAPIResonse::FailedToConnect, "");
    };
    Backend().Call(protocol::GetTitleData{.keys = {key}}, {this, onData}, {this, onError});
}

// ---- Leaderboards

void PlayFabController::SubmitHighScore(const std::string& tableName, int score, Callback<bool> callback) {
    // Scores are not queued as player data is. Without a connection the score is dropped with
    // false, and sending it again is up to the caller.
    if (!HasConnection(false)) return callback(false);
    Backend().Call(protocol::UpdateStatistics{.statistics = {{tableName, score}}},
                   {this, [callback](const protocol::Done&) { callback(true); }},
                   {this, [callback](const protocol::Error& error) {
                        LogFailure("Submit score failure :", error);
                        callback(false);
                    }});
}

void PlayFabController::GetLeaderboard(const std::string& tableName, int startPosition, int maxResults,
                                       Callback<bool, const std::vector<protocol::LeaderboardEntry>&> callback) {
    // An empty list comes with false here and after an error, so the flag and not the list's size
    // tells a failure from an empty table.
    if (!HasConnection(false)) return callback(false, {});
    Backend().Call(
        protocol::GetLeaderboard{.statistic = tableName, .startPosition = startPosition, .maxResults = maxResults},
        {this, [callback](const protocol::LeaderboardResult& result) { callback(true, result.entries); }},
        {this, [callback](const protocol::Error& error) {
             LogFailure("Leaderboard failure :", error);
             callback(false, {});
         }});
}

void PlayFabController::GetPlayersScore(const std::string& tableName,
                                        Callback<bool, const std::optional<protocol::LeaderboardEntry>&> callback) {
    if (!HasConnection(false)) return callback(false, std::nullopt);
    const auto onEntries = [callback](const protocol::LeaderboardResult& result) {
        callback(true, result.entries.empty() ? std::nullopt : std::optional(result.entries.front()));
    };
    // Asks for a window of a single entry around the player, which is why the handler above can
    // take the front entry as the player's own.
    Backend().Call(protocol::GetLeaderboardAroundPlayer{.statistic = tableName, .maxResults = 1}, {this, onEntries},
                   {this, [callback](const protocol::Error& error) {
                        LogFailure("Player score failure :", error);
                        callback(false, std::nullopt);
                    }});
}

}  // namespace strivix

/*
 * Sends the account, language, time, profile and public-data requests. Account, time and
 * public-data answers go straight to the caller's callback, and the language call only logs its
 * outcome. Profile locations stay in locationModels, where the popup and GDPR checks find them.
 * The support inboxes come from data that arrived with the save, so reading them sends nothing.
 */
#include "app/i_controller_manager.h"
#include "app/i_internet_connection_provider.h"
#include "app/records/inbox.h"
#include "app/records/strivix_player.h"
#include "app/utilities/x_debug.h"
#include "engine/core/text.h"
#include "platform/backend.h"
#include "platform/services.h"
#include "protocol/data.h"
#include "services/data/playfab_data_provider.h"

namespace strivix {

// Needs a loaded player for the title id. The two flags say which link can still be offered,
// Google first and then Apple: with Google linked and Apple not, the callback gets (false, true).
void PlayfabDataProvider::GetAccountInfo(Callback<bool, bool> callback) {
    XDebug::Log("Requestinh account info..", Mask::Game);
    // An answer without the account says nothing about its links: none is offered.
    const auto onResult = [callback](const protocol::AccountInfo& info) {
        if (info.playerId.empty()) {
            XDebug::LogError("Error parsing account info..", Mask::Networking);
            return callback(false, false);
        }
        callback(!info.googleLinked, !info.appleLinked);
    };
    const auto onError = [callback] {
        XDebug::LogError("Error retrieving account info..", Mask::Networking);
        callback(false, false);
    };
    platform::Get().backend.Call(protocol::GetAccountInfo{currentPlayer->playfabTitleId}, {this, onResult},
                                 {this, onError});
}

void PlayfabDataProvider::SetLanguageAndRegion(const std::string& language, const std::string& /*region*/) {
    if (!controllerManager->getInternetConnectionProvider()->HasInternetConnection()) return;
    // Only a two-part tag is cut down to its language: "en-US" becomes "en", while "fr" and
    // "zh-Hans-CN" go through whole.
    const std::vector<std::string> parts = Split(language, '-');
    SetProfileLanguage(parts.size() == 2 ? parts.front() : language);
}

void PlayfabDataProvider::SetProfileLanguage(const std::string& language) {
    platform::Get().backend.Call(
        protocol::SetProfileLanguage{language}, [] { XDebug::Log("Profile language set", Mask::Networking); },
        [](const protocol::Error& error) { XDebug::LogWarning(error.Report(), Mask::Networking); });
}

void PlayfabDataProvider::GetPlayFabTime(Callback<DateTime> onResultSuccess, Action onResultFail) {
    const auto onResult = [onResultSuccess](const protocol::TimeResult& result) {
        // The count starts at the beginning of 1970 in UTC, so 60000 becomes one minute past
        // midnight on that first day.
        onResultSuccess(DateTime::FromUnixMilliseconds(result.unixMilliseconds));
    };
    platform::Get().backend.Call(protocol::GetTime{}, {this, onResult}, {this, onResultFail});
}

// A failed request is only logged and leaves the earlier locations in place.
void PlayfabDataProvider::GetPlayerProfile(const std::string& playerId) {
    platform::Get().backend.Call(
        protocol::GetPlayerProfile{playerId},
        {this, [this](const protocol::PlayerProfile& profile) { locationModels = profile.locations; }},
        [](const protocol::Error& error) { LogError("{}", error.Report()); });
}

std::optional<protocol::Location> PlayfabDataProvider::GetLastLocation() const {
    // With places A, B and C stored the answer is C.
    return locationModels.empty() ? std::nullopt : std::optional(locationModels.back());
}

// On failure the error is logged and the callback is not called, so a caller must not rely on it
// to end a waiting state.
void PlayfabDataProvider::GetUserData(const std::string& playerId, Callback<const protocol::DataResult&> callback) {
    const protocol::GetUserData request{.keys = {Constants::PLAYFAB_USER_PUBLIC_DATA_KEY}, .playerId = playerId};
    platform::Get().backend.Call(request, std::move(callback), [](const protocol::Error& error) {
        XDebug::LogError("User Data Error " + error.Report(), Mask::Networking);
    });
}

std::vector<Shared<InboxSupportData>> PlayfabDataProvider::GetInboxesSupportData() const {
    return _currentSupportData ? _currentSupportData->inboxes : std::vector<Shared<InboxSupportData>>();
}

}  // namespace strivix

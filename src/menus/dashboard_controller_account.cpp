/*
 * Handles the player's account, stored settings and inbox for the main menu. Logins, links and
 * logouts pass to the native login controller, while settings are JSON text under one key of the
 * data provider. The inbox starts from the provider's full message list, and each query strikes
 * out what does not apply from its own copy. Read marks live in the player's game data:
 * SetNotificationStatus adds them, and the coupon list and the unread count both depend on them.
 */
#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/localisation/i_localisation_provider.h"
#include "app/records/inbox.h"
#include "app/records/settings_data.h"
#include "app/records/strivix_player.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/list_helpers.h"
#include "app/utilities/server_time.h"
#include "app/utilities/x_debug.h"
#include "match_ui/audio/i_audio_controller.h"
#include "menus/dashboard_controller.h"
#include "protocol/accounts.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"
#include "services/login/i_login_controller.h"
#include "services/login/i_native_login_controller.h"

namespace strivix {
namespace {

// Dereferences the whole chain untested, so the hub must already have its login controllers when
// an account call arrives.
INativeLoginController& NativeLogin(const IControllerManager* hub) {
    return *hub->getLoginController()->getNativeLoginController();
}

/// Nothing is for the player until their segments are known.
bool IsAddressedToPlayer(const NotificationMessage& message, const IPlayfabDataProvider& provider) {
    // Fetched anew for each message, so segments that arrive later count at the next query.
    const std::vector<protocol::Segment> segments = provider.GetSegmenstResult();
    if (segments.empty()) return false;
    const auto isTargeted = [&](const protocol::Segment& segment) { return Contains(message.segmentsIDs, segment.Id); };
    // Either match is enough: one shared segment, or the player's title id in titleIDs. The title
    // id is compared only once segments are known, because of the return above.
    return std::ranges::any_of(segments, isTargeted) ||
           Contains(message.titleIDs, provider.GetPlayerDataFromCache()->playfabTitleId);
}

bool IsForCountry(const NotificationMessage& message, const std::optional<protocol::Location>& location) {
    // An unknown country on either side lets the message through. A message for "FR" is shown to a
    // player without a location and hidden from one in "DE". The codes are compared exactly, so
    // "fr" does not match "FR".
    if (message.countryCode.empty() || !location || location->countryCode.empty()) return true;
    return message.countryCode == location->countryCode;
}

bool IsCurrent(const NotificationMessage& message) {
    const auto read = [](const std::string& date) { return GeneralUtilities::ConvertToDateTime(date, /*isUTC=*/true); };
    // Server time, so changing the device's clock does not bring a message forward or keep it
    // alive.
    const DateTime now = GeneralUtilities::FixDateTime(ServerTime::GetCurrentTimeUTC());
    // An empty visibleDate means visible from the start. Both ends are inclusive: a message
    // visible from 10:00 and valid till 12:00 is current at exactly 10:00 and at exactly 12:00.
    const bool isVisible = message.visibleDate.empty() || read(message.visibleDate) <= now;
    return message.isActive && isVisible && read(message.validTill) >= now;
}

}  // namespace

// ---- Logging in and out

std::string DashboardController::GetLoginType() const {
    return Provider().GetString(Constants::LOGIN_TYPE_KEY);
}

/// The desktop has an Apple sign-in of its own, so a link runs and answers as Google's does. A link that never
/// answered would leave the settings screen's busy indicator up for good.
void DashboardController::LinkWithApple(Callback<bool, const std::string&> callback, bool forceLinking) {
    NativeLogin(getControllerManager()).LoginWithApple(/*link=*/true, std::move(callback), forceLinking);
}

void DashboardController::LinkWithGoogle(Callback<bool, const std::string&> callback, bool forceLinking) {
    NativeLogin(getControllerManager()).LoginWithGoogle(/*link=*/true, std::move(callback), forceLinking);
}

void DashboardController::Logout() {
    NativeLogin(getControllerManager()).OnLogout(GetLoginType(), Constants::SHOW_LOGIN_SCREEN);
}

void DashboardController::Logout(const std::string& logoutArguments) {
    XDebug::Log("[DashboardController]: Logging out with logout arguments " + logoutArguments, Mask::Game);
    NativeLogin(getControllerManager()).OnLogout(GetLoginType(), logoutArguments);
}

// ---- Settings

void DashboardController::SetSettingsData() {
    const Ref<ILocalisationProvider> localisationProvider = getControllerManager()->getLocalisationProvider();
    // Taken before the defaults are written, since afterwards the key would exist and a first run
    // could no longer be told from a later one.
    const bool isStored = Provider().HasKey(SettingsData::kKey);
    if (!isStored) {
        // Full volume, and the language already in use, so the first run changes nothing about the
        // language.
        const SettingsData first{
            .sfxVolume = 1, .musicVolume = 1, .savedLang = localisationProvider->GetCurrentLanguage()};
        Provider().SetString(SettingsData::kKey, ToJsonText(first));
    }
    // Read back even after the defaults were just written, so first and later runs share one path.
    const auto settings = FromJsonText<SettingsData>(Provider().GetString(SettingsData::kKey));
    // Text that does not parse leaves the current volumes and language alone, and the stored text
    // is not overwritten.
    if (!settings) return;

    const Ref<IAudioController> audioController = getControllerManager()->getAudioController();
    audioController->SetSFXVolume(settings->sfxVolume);
    audioController->SetMusicVolume(settings->musicVolume);
    // Skipped on a first run, where savedLang was copied from the provider a moment ago and
    // setting it would be redundant.
    if (isStored && !settings->savedLang.empty()) localisationProvider->SetLanguage(settings->savedLang);
}

// ---- The inbox

std::vector<Shared<NotificationMessage>> DashboardController::getAllNotificationMessages() const {
    const Shared<NotificationMessageData> data = Provider().GetNotificationsData();
    // No data yet gives an empty list, so the filters below need no null check.
    return data ? data->currentMessageList : std::vector<Shared<NotificationMessage>>();
}

std::vector<Shared<NotificationMessage>> DashboardController::GetDeliveredMessages() const {
    std::vector<Shared<NotificationMessage>> messages = getAllNotificationMessages();
    // Erases from the local copy of the list; the provider's list keeps its messages.
    std::erase_if(messages, [&provider = Provider()](const Shared<NotificationMessage>& message) {
        return !IsAddressedToPlayer(*message, provider) || !IsForCountry(*message, provider.GetLastLocation()) ||
               !IsCurrent(*message);
    });
    return messages;
}

std::vector<Shared<NotificationMessage>> DashboardController::GetClaimedCoupons() const {
    std::vector<Shared<NotificationMessage>> messages = getAllNotificationMessages();
    // The read ids are fetched once and kept in the lambda, not copied again for each message.
    std::erase_if(messages, [this, read = GetPlayersReadMessages()](const Shared<NotificationMessage>& message) {
        return message->notificationType != NotificationType::COUPON || !Contains(read, message->messageId) ||
               !IsAddressedToPlayer(*message, Provider());
    });
    return messages;
}

std::vector<int> DashboardController::GetPlayersReadMessages() const {
    return getCurrentPlayer()->gameData->readMessageIds;
}

/// Only what the inbox lists, the country's rule included: a badge for a message that the inbox hides could never be
/// cleared, since only opening a message marks it read.
int DashboardController::getNewMessagesCount() const {
    // Generic, because it runs over two lists: the support entries and the delivered messages.
    const auto isUnread = [read = GetPlayersReadMessages()](const auto& message) {
        return !Contains(read, message->messageId);
    };
    // The two counts are added. With 2 unread support entries and 3 delivered messages of which 1
    // is read, the result is 2 + 2 = 4.
    return static_cast<int>(std::ranges::count_if(Provider().GetInboxesSupportData(), isUnread) +
                            std::ranges::count_if(GetDeliveredMessages(), isUnread));
}

void DashboardController::SetNotificationStatus(int id) {
    // SetReadMessage does the marking in this very test; false means that the id was already
    // there, so there is nothing to save.
    if (!getCurrentPlayer()->gameData->SetReadMessage(id)) {
        return XDebug::LogError("Notification already read!! so not setting data");
    }
    XDebug::Log("Notification status set in cache", Mask::Game);
    // Comes after the mark, so that the saved player data includes it.
    Provider().SetPlayerData();
}

Picture DashboardController::GetNotificationImage(const std::string& imageKey) const {
    return getControllerManager()->getAddressableController()->getImageData(imageKey);
}

}  // namespace strivix

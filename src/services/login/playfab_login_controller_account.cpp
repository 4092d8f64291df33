/*
 * Links identities to the backend account, logs out and deletes the account. Link() serves both
 * Apple and Google and turns the backend's answer into one callback. Deletion is a chain in which
 * each step starts on the success of the one before: upload the record without its personal
 * fields, unlink the identity, then log out through the native controller, which calls back into
 * Logout() here. A failed upload or unlinking ends the chain in ReportFailedDeletion().
 */
#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/strivix_player.h"
#include "app/ui/alert_view.h"
#include "app/utilities/rolls.h"
#include "app/utilities/x_debug.h"
#include "platform/backend.h"
#include "platform/services.h"
#include "pvp/pvp_backend.h"
#include "services/data/i_playfab_data_provider.h"
#include "services/login/i_login_controller.h"
#include "services/login/i_native_login_controller.h"
#include "services/login/playfab_login_controller.h"

namespace strivix {
namespace {

using protocol::ErrorCode;
using protocol::IdentityKind;

/// The id alone opens the account, so it must be beyond guessing.
constexpr int kCustomIdDigits = 32;

// Three codes of the backend come down to the same thing for the player: the identity or the
// account is already taken.
bool MeansAlreadyLinked(ErrorCode code) {
    return code == ErrorCode::AccountAlreadyLinked || code == ErrorCode::LinkedAccountAlreadyClaimed ||
           code == ErrorCode::LinkedIdentifierAlreadyClaimed;
}

IdentityKind IdentityOf(std::string_view loginType) {
    if (loginType == Constants::LOGIN_TYPE_GOOGLE) return IdentityKind::Google;
    // Any type other than Google and Apple, an empty one included, counts as a custom id, which is
    // what an editor login uses.
    return loginType == Constants::LOGIN_TYPE_APPLE ? IdentityKind::Apple : IdentityKind::CustomId;
}

}  // namespace

void PlayfabLoginController::LinkWithApple(const std::string& idToken, LinkCallback callback, bool force) {
    Link(IdentityKind::Apple, idToken, std::move(callback), force);
}

void PlayfabLoginController::LinkWithGoogle(const std::string& serverCode, LinkCallback callback, bool force) {
    Link(IdentityKind::Google, serverCode, std::move(callback), force);
}

void PlayfabLoginController::Link(IdentityKind provider, const std::string& code, LinkCallback callback, bool force) {
    const auto onError = [provider, callback](const protocol::Error& error) {
        XDebug::Log(error.Report(), Mask::Networking);
        // These refusals carry a fixed message in place of the backend's, so a caller can
        // recognise them by comparing the text.
        if (MeansAlreadyLinked(error.code)) return callback(false, kAlreadyLinkedMessage);
        // Apple failures add the error's name: the message "Bad token" with the name
        // "InvalidToken" becomes "Bad token InvalidToken".
        callback(false, provider == IdentityKind::Apple ? error.message + " " + error.name : error.message);
    };
    platform::Get().backend.Call(protocol::LinkProvider{provider, code, force},
                                 {this, [callback] { callback(true, ""); }}, {this, onError});
}

void PlayfabLoginController::LinkAccountWithCustomID(bool link, Callback<bool> linkCallback) {
    if (!link) linkCallback = nullptr;
    const std::string customId = GeneralUtilities::GetRandomHexNumber(kCustomIdDigits);
    const auto onLinked = [this, customId, linkCallback] {
        // Stored only once the backend has accepted the link. A refused id would open nothing, and
        // storing it would overwrite an earlier one that works.
        dataProvider->SetString(Constants::GOOGLE_CUSTOM_ID_KEY, customId);
        linkCallback(true);
    };
    const auto onError = [linkCallback](const protocol::Error& error) {
        XDebug::LogError(error.Report(), Mask::Networking);
        linkCallback(false);
    };
    platform::Get().backend.Call(protocol::LinkCustomId{customId}, {this, onLinked}, {this, onError});
}

void PlayfabLoginController::Logout(const std::string& loginType) {
    platform::Get().backend.ForgetCredentials();
    dataProvider->DeleteAllData();
    // Raised last, so listeners find the credentials and local data already gone. The login type
    // has no effect on the steps above and is just passed on.
    OnSuccessfulLogout.Raise(false, loginType, nullptr);
}

void PlayfabLoginController::DeleteAccount(const std::string& loginType) {
    AlertView::ShowActivityIndicator();
    // Expects a player in the cache. The record is kept and its personal fields are emptied, for
    // the upload below to replace what the backend holds.
    const Shared<StrivixPlayer> player = dataProvider->GetPlayerDataFromCache();
    player->emailId.clear();
    player->firstName.clear();
    player->lastName.clear();

    // Runs beside the chain: nothing waits for it, and its failure is logged without stopping the
    // deletion.
    PVPBackend::QueryDeletePlayerPvP([] { XDebug::Log("Deleted PvP data", Mask::Networking); },
                                     [](const std::string& error) { XDebug::LogError(error, Mask::Networking); });

    // Once unlinked, nobody could blank what a failed upload has left behind.
    const auto onSaved = [this, loginType](bool uploaded, Shared<StrivixPlayer>) {
        uploaded ? UnlinkAndLogOut(loginType) : ReportFailedDeletion();
    };
    dataProvider->SetPlayerData(player, {this, onSaved}, /*forcedSave=*/true);
}

void PlayfabLoginController::UnlinkAndLogOut(const std::string& loginType) {
    const auto onUnlinked = [this, loginType] {
        // Goes through the native controller and not straight to Logout(), so that a Google
        // session on the device is closed and the subscriptions end too.
        controllerManager->getLoginController()->getNativeLoginController()->OnLogout(loginType);
        AlertView::HideActivityIndicator();
    };
    // If unlinking fails, the emptied record has already been uploaded and the player stays logged
    // in; a new attempt starts again from the upload.
    platform::Get().backend.Call(protocol::Unlink{IdentityOf(loginType)}, {this, onUnlinked},
                                 {this, &PlayfabLoginController::ReportFailedDeletion});
}

// Shared by a failed upload and a failed unlinking. It takes no error, so the player sees the same
// text for both.
void PlayfabLoginController::ReportFailedDeletion() {
    AlertView::ShowPopupWithOneOption(Translate(LocalisationKeys::ERROR),
                                      Translate(LocalisationKeys::UNABLE_TO_DELETE_ACCOUNT_TRY_LATER));
    AlertView::HideActivityIndicator();
}

}  // namespace strivix

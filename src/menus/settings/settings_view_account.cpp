#include "app/constants.h"
#include "app/controller_manager.h"
#include "app/localisation/i_localisation_provider.h"
#include "app/localisation/translate.h"
#include "app/main_application.h"
#include "app/ui/alert_view.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/i_dashboard_controller.h"
#include "menus/settings/settings_view.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"
#include "services/login/i_native_login_controller.h"
#include "services/login/login_controller.h"

namespace strivix {

struct SettingsView::LinkProvider {
    std::string loginType;
    std::string questionKey;
    void (IDashboardController::*link)(LinkCallback, bool force);
    Ref<Button> button;
};

void SettingsView::GetLinkingAccountsStatus() {
    const auto onStatus = [this](bool googleNotLinked, bool /*appleNotLinked*/) {
        ActivateLinkLoader(false);
        const bool isAvailable = MainApplication::GetInstance()->getControllerManager()->isGoogleLoginAvailable;
        LinkGoogle->Self()->SetActive(googleNotLinked && isAvailable);
        resolveLinkWithTextVisibility();
    };
    ActivateLinkLoader(true);
    controllerManager->getPlayfabDataProvider()->GetAccountInfo({this, onStatus});
}

void SettingsView::ActivateLinkLoader(bool start) {
    linkLoader->SetActive(start);
}

void SettingsView::resolveLinkWithTextVisibility() {
    linkWithText->Self()->SetActive(LinkGoogle->Self()->IsActive() || LinkApple->Self()->IsActive());
}

void SettingsView::onLinkGoogle() {
    AskToLink({Constants::LOGIN_TYPE_GOOGLE, "link.to.google", &IDashboardController::LinkWithGoogle, LinkGoogle});
}

void SettingsView::onLinkApple() {
    AskToLink({Constants::LOGIN_TYPE_APPLE, "link.to.apple", &IDashboardController::LinkWithApple, LinkApple});
}

void SettingsView::AskToLink(const LinkProvider& provider) {
    if (!RequireNetwork("no.internet")) return;
    AlertView::ShowPopupWithTwoOptions(Translate("warning"), Translate(provider.questionKey),
                                       {this, [this, provider] { Link(provider, /*force=*/false); }});
}

void SettingsView::Link(const LinkProvider& provider, bool force) {
    if (!RequireNetwork("no.internet")) return;
    const auto onResult = [this, provider](bool isLinked, const std::string& message) {
        OnLinkResult(provider, isLinked, message);
    };
    AlertView::ShowActivityIndicator();
    std::invoke(provider.link, *controllerManager->getDashboardController(), LinkCallback(this, onResult), force);
}

void SettingsView::OnLinkResult(const LinkProvider& provider, bool isLinked, const std::string& message) {
    AlertView::HideActivityIndicator();
    if (isLinked) {
        AlertView::ShowPopupWithOneOption(Translate("success"), Translate("successfully.linked"));
        provider.button->Self()->SetActive(false);
        return resolveLinkWithTextVisibility();
    }
    if (message == kAlreadyLinkedMessage) return OfferForcedLink(provider);

    AlertView::ShowPopupWithOneOption(Translate("error.linking.playfab"), message);
    if (provider.loginType == Constants::LOGIN_TYPE_GOOGLE) {
        controllerManager->getLoginController()->getNativeLoginController()->OnGoogleNativeLogout();
    }
}

/// Where the game skips its login screen, this is also the only way into the other account.
void SettingsView::OfferForcedLink(const LinkProvider& provider) {
    const std::string header = Translate("warning");
    const std::string message = Translate("curret.id.already.exist");
    const Action proceed{this, [this, provider] { Link(provider, /*force=*/true); }};
    if (!controllerManager->getLoginController().As<LoginController>()->skipLogin) {
        // The other game can no longer be opened with that account, so it is asked in the warning colours of the
        // delete question, not with the way on.
        return AlertView::ShowDeletePopup(header, message, proceed);
    }
    const Action relaunch{
        this, [this, provider] { controllerManager->getDashboardController()->Logout(provider.loginType); }};
    AlertView::ShowPopupWithThreeOptions(
        header, message, {{"logout.and.relaunch", relaunch}, {"proceed.with.linking", proceed}, {"cancel", {}}});
}

void SettingsView::ShowDeleteDataPopup() {
    if (!RequireNetwork("no.internet.cannot.delete.data")) return;
    // What cannot be undone is asked in the warning colours of the delete question, not with the way on.
    AlertView::ShowDeletePopup(Translate("alert"), Translate("do.you.want.to.delete.data"),
                               {this, &SettingsView::DeleteData});
}

/// The settings are stored first, for the case that the deletion fails. The notifications are not renewed as with a
/// change of language: their answer would lift the busy indicator in the middle of the deletion.
void SettingsView::DeleteData() {
    controllerManager->getAnalyticsDataController()->LogAccountDeleted();
    settingsData->savedLang = controllerManager->getLocalisationProvider()->GetCurrentLanguage();
    SetSettingsData();
    const std::string loginType = controllerManager->getDashboardController()->GetLoginType();
    controllerManager->getLoginController()->getPlayfabLoginController()->DeleteAccount(loginType);
}

}  // namespace strivix

/*
 * Runs the settings screen on a working copy parsed from the stored player data. Opening loads
 * that copy, applies its volumes, marks the language in use, wires the buttons and then activates
 * the panel. Once it is active, the caller's callback runs and the account links are looked up.
 * The rows write into the same shared copy, and SetSettingsData turns it into JSON and saves it.
 */
#include "menus/settings/settings_view.h"

#include "app/i_controller_manager.h"
#include "app/i_internet_connection_provider.h"
#include "app/i_scene_controller.h"
#include "app/localisation/i_localisation_provider.h"
#include "app/localisation/translate.h"
#include "app/records/application_details.h"
#include "app/records/strivix_player.h"
#include "app/ui/alert_view.h"
#include "app/ui/ui_helper.h"
#include "app/ui/view_resource.h"
#include "engine/core/preferences.h"
#include "engine/core/text.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "liveops/notifications/i_notifications_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "match_ui/audio/i_audio_controller.h"
#include "menus/common/navigation.h"
#include "menus/settings/button_switch.h"
#include "menus/settings/settings_rows.h"
#include "platform/device.h"
#include "platform/services.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"
#include "services/screens/policy_view.h"
#include "services/screens/web_pages.h"

namespace strivix {

ENGINE_COMPONENT(SettingsView);

void SettingsView::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, container, rows, notificationToggle, englishToggle, spanishToggle, frenchToggle,
                  catalanToggle, usernameText, userIdText, versionText);
    ENGINE_FIELDS(description, exitButton, deleteButton, consentButton, aboutButton, helpButton, tutorialButton,
                  privacyPolicyLink);
    ENGINE_FIELDS(description, legalNoticeButton, legalnoticeCancelbutton, legalNoticeparentContainer,
                  legalNoticecontainer);
    ENGINE_FIELDS(description, LinkGoogle, LinkApple, linkLoader, linkWithText);
}

void SettingsView::Initialize(IControllerManager* controllerManager, Action onInitialized) {
    // GetData and the later steps use the controllerManager member, which nothing else in this
    // method hands over, so this call stays first.
    initializeJumpBackView(Self()->Get<CanvasGroup>(), controllerManager, container);
    // OnActivated calls this without a check, so it has to be stored before the panel is
    // activated.
    OnInitialized = std::move(onInitialized);
    GetData();
    // The current language is marked before LanguageChange adds its listeners, so on the first
    // opening the marking cannot reach LanguageSet.
    SetLaung();
    LanguageChange();
    UpdateView();
    ActivateView();
}

// The base class goes first, then the caller hears that the screen is open. Only then is the link
// status requested, which shows the loader until the answer arrives.
void SettingsView::OnActivated() {
    UIBasePanel::OnActivated();
    OnInitialized();
    GetLinkingAccountsStatus();
}

void SettingsView::GetData() {
    const std::string stored = controllerManager->getPlayfabDataProvider()->GetString(SettingsData::kKey);
    // Parse's result is used either way, so this check separately remembers whether the stored
    // text could be read.
    const bool readable = FromJsonText<SettingsData>(stored).has_value();
    settingsData = New<SettingsData>(SettingsData::Parse(stored));
    const Ref<IAudioController> audio = controllerManager->getAudioController();
    // The volumes are applied before rows->Edit because the rows read their slider positions back
    // from the audio controller. In the other order the sliders would show the volumes from
    // before.
    audio->SetSFXVolume(settingsData->sfxVolume);
    audio->SetMusicVolume(settingsData->musicVolume);
    rows->Edit(settingsData, audio);
    // Without a record to read, the switches stay as they are shown.
    if (readable) rows->ShowControls(settingsData->joystick, settingsData->mirrorControls);
}

// Stores the whole working copy, whoever calls it. A language change, for example, also saves a
// volume that was moved just before.
void SettingsView::SetSettingsData() {
    const Ref<IPlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider();
    provider->SetString(SettingsData::kKey, ToJsonText(*settingsData));
    provider->Save();
}

void SettingsView::UpdateView() {
    AddListners();
    const Shared<StrivixPlayer> player = controllerManager->getPlayfabDataProvider()->GetPlayerDataFromCache();
    usernameText->SetPlainText(player->username);
    userIdText->SetPlainText(player->playfabTitleId);
    notificationToggle->Show(controllerManager->getNotificationsController()->areNotificationsEnabled());
    // Both link buttons start hidden, and the Google one may appear once the account answer is in.
    // The text beside them depends on whether either button is active, so it is resolved after
    // both are set.
    LinkGoogle->Self()->SetActive(false);
    LinkApple->Self()->SetActive(false);
    resolveLinkWithTextVisibility();
    ShowVersion();
    // The version is written by code, so the screen's own relabelling passes it by.
    auto& languageChanged = controllerManager->getLocalisationProvider()->OnSelectedLanguageChanged;
    // Removed before it is added, so that setting up the screen again doesn't leave two listeners.
    languageChanged.Remove(this, &SettingsView::ShowVersionAgain);
    languageChanged.Add(this, &SettingsView::ShowVersionAgain);
}

void SettingsView::ShowVersionAgain(Action /*done*/) {
    ShowVersion();
}

void SettingsView::AddListners() {
    // Wraps a handler so that IsClosing is checked at the press, not at the wiring. Without it, a
    // second tap on exit while the panel closes would log and save again.
    const auto wire = [this](Ref<Button> button, void (SettingsView::*handler)()) {
        button->SetOnClick({this, [this, handler] {
                                if (!IsClosing()) (this->*handler)();
                            }});
    };
    wire(legalNoticeButton, &SettingsView::OnClickLegalNotice);
    wire(legalnoticeCancelbutton, &SettingsView::OnLegalNoticeClose);
    wire(privacyPolicyLink, &SettingsView::OnClickPrivacyPolicyLink);
    wire(aboutButton, &SettingsView::OnClickAbout);
    wire(helpButton, &SettingsView::OnClickHelp);
    wire(tutorialButton, &SettingsView::OnClickTutorial);
    wire(exitButton, &SettingsView::OnExitClick);
    wire(consentButton, &SettingsView::OnConsentCenterClick);
    wire(deleteButton, &SettingsView::ShowDeleteDataPopup);
    wire(LinkGoogle, &SettingsView::onLinkGoogle);
    wire(LinkApple, &SettingsView::onLinkApple);
    notificationToggle->SetOnRequest({this, &SettingsView::SwitchNotifications});
}

// Joins the app version and the trimmed text of build_info with a dot, then puts the result into
// the translated label. Version 1.4.0 with the text "27" and a line break gives 1.4.0.27. Without
// that text it stays 1.4.0.
void SettingsView::ShowVersion() {
    std::string version = platform::Get().device.Info().appVersion;
    if (const auto build = controllerManager->getAddressableController()->getTextData("build_info")) {
        version += fmt::format(".{}", Trim(*build));
    }
    versionText->SetPlainText(Translate("settings.version", version));
}

// False means that the error popup has already been requested, so a caller can simply return.
bool SettingsView::RequireNetwork(std::string_view messageKey) const {
    const bool isOnline = controllerManager->getInternetConnectionProvider()->IsOnline();
    if (!isOnline) ShowError(messageKey);
    return isOnline;
}

void SettingsView::ShowError(std::string_view messageKey) {
    AlertView::ShowPopupWithOneOption(Translate("error"), Translate(messageKey));
}

// ---- Language

std::vector<std::pair<Ref<Toggle>, std::string>> SettingsView::languageMap() const {
    return {{englishToggle, "en-us"}, {spanishToggle, "es-es"}, {frenchToggle, "fr-fr"}, {catalanToggle, "ca-ca"}};
}

/// Shows the language in use.
void SettingsView::SetLaung() {
    const std::string current = controllerManager->getLocalisationProvider()->GetCurrentLanguage();
    // Codes are compared in full, so "es" would not match "es-es". A language outside these four
    // changes no toggle.
    for (const auto& [toggle, code] : languageMap()) {
        if (code == current) toggle->SetOnQuietly(true);
    }
}

void SettingsView::LanguageChange() {
    for (const auto& [toggle, code] : languageMap()) {
        toggle->onValueChanged.RemoveAll(this);
        toggle->onValueChanged.Add(this, [this, code](bool isOn) {
            // A toggle also reports when it goes off. Acting on true alone keeps that from
            // selecting the language being left.
            if (isOn) LanguageSet(code);
        });
    }
}

void SettingsView::LanguageSet(const std::string& languageCode) {
    // By now the pressed toggle has already moved, so when offline SetLaung marks the language
    // that is still in use.
    if (!RequireNetwork("no.internet")) return SetLaung();
    // The language is set before the notifications are renewed. The other way round, reminders
    // could be scheduled in the old one.
    controllerManager->getLocalisationProvider()->SetLanguage(languageCode);
    settingsData->savedLang = languageCode;
    SetSettingsData();
    RenewNotifications();
}

// ---- Ways out

void SettingsView::OnClickLegalNotice() {
    UIHelper::PopIn(legalNoticeparentContainer, legalNoticecontainer);
}

void SettingsView::OnLegalNoticeClose() {
    UIHelper::PopOut(legalNoticeparentContainer, legalNoticecontainer);
}

void SettingsView::OnClickPrivacyPolicyLink() {
    // Passes pointers to the two Links fields rather than the links themselves, so nothing is read
    // from Links here.
    OpenPage(*controllerManager, &Links::privacyPolicy_EN, &Links::privacyPolicy_ES);
}

void SettingsView::OnClickAbout() {
    OpenPage(*controllerManager, &Links::about, &Links::about_es);
}

void SettingsView::OnClickHelp() {
    OpenPage(*controllerManager, &Links::help, &Links::help_es);
}

void SettingsView::OnConsentCenterClick() {
    const Ref<ViewResource> screens = controllerManager->getViewResource();
    DeactivateView();
    OpenScreen<PolicyView>(screens->POLICY_UI_PANEL, controllerManager, screens->DASHBOARD_UI_PANEL,
                           PolicyShowType::CHECK_POLICY);
}

void SettingsView::OnClickTutorial() {
    DeactivateView();
    SetSettingsData();
    // Both flags are written before the scene is loaded, so they are in place when the tutorial
    // starts: completed goes back to 0 and replaying becomes 1.
    Preferences::SetInt(TutorialManager::TUTORIAL_COMPLETED_PP, 0);
    Preferences::SetInt(TutorialManager::IS_REPLAYING_TUTORIAL_PP, 1);
    controllerManager->getAnalyticsDataController()->LogTutorialRepeat();
    controllerManager->getSceneController()->LoadScene(Constants::SCENE_INTERACTIVE_TUTORIAL);
}

void SettingsView::OnExitClick() {
    LogDashboard();
    // Slider and switch changes made since the last save exist only in the working copy, so they
    // are stored before the panel goes.
    SetSettingsData();
    DeactivateView();
}

}  // namespace strivix

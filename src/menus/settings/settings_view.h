#pragma once

#include "app/records/settings_data.h"
#include "app/ui/ui_base_panel.h"

namespace strivix {

class ButtonSwitch;
class SettingsRows;
struct Links;
struct ShopData;

/// The settings, over the main menu. Changes are stored on exit, with a change of language, and before the tutorial
/// or a deletion; the consent centre drops them. The headings name the settings_view_*.cpp with their bodies.
class SettingsView final : public UIBasePanel {
public:
    /// `onInitialized` runs once the screen has opened.
    void Initialize(IControllerManager* controllerManager, Action onInitialized);
    void SetSettingsData();
    /// Takes a full code such as "es-es". It needs the network.
    void LanguageSet(const std::string& languageCode);

    void OnActivated() override;
    void Describe(Description& description) override;

private:
    /// What differs between the services to which an account can be linked.
    struct LinkProvider;

    void GetData();
    void UpdateView();
    void AddListners();
    void ShowVersion();
    void ShowVersionAgain(Action done);
    std::vector<std::pair<Ref<Toggle>, std::string>> languageMap() const;
    void SetLaung();
    void LanguageChange();
    /// Says so with that text if the device is offline.
    bool RequireNetwork(std::string_view messageKey) const;
    static void ShowError(std::string_view messageKey);

    void OnClickLegalNotice();
    void OnLegalNoticeClose();
    void OnClickPrivacyPolicyLink();
    void OnClickAbout();
    void OnClickHelp();
    void OnConsentCenterClick();
    void OnClickTutorial();
    void OnExitClick();

    // ---- notifications
    void SwitchNotifications(bool turnOn);
    void OnNotificationsSwitched(bool isOn);
    /// So that the reminders speak the new language.
    void RenewNotifications();
    void ScheduleFreeLootBox(Shared<ShopData> shop);

    // ---- account
    void GetLinkingAccountsStatus();
    void ActivateLinkLoader(bool start);
    void resolveLinkWithTextVisibility();
    void onLinkGoogle();
    void onLinkApple();
    void AskToLink(const LinkProvider& provider);
    void Link(const LinkProvider& provider, bool force);
    void OnLinkResult(const LinkProvider& provider, bool isLinked, const std::string& message);
    void OfferForcedLink(const LinkProvider& provider);
    void ShowDeleteDataPopup();
    void DeleteData();

    Ref<Widget> container;
    Ref<SettingsRows> rows;
    Ref<ButtonSwitch> notificationToggle;
    Ref<Toggle> englishToggle, spanishToggle, frenchToggle, catalanToggle;
    Ref<Label> usernameText, userIdText, versionText;
    Ref<Button> exitButton, deleteButton, consentButton, aboutButton, helpButton, tutorialButton, privacyPolicyLink;
    Ref<Button> legalNoticeButton, legalnoticeCancelbutton;
    Ref<CanvasGroup> legalNoticeparentContainer, legalNoticecontainer;
    Ref<Button> LinkGoogle;
    Ref<Button> LinkApple;   ///< Never shown on this platform.
    Ref<Object> linkLoader;  ///< It spins by itself.
    Ref<Label> linkWithText;

    Action OnInitialized;
    Shared<SettingsData> settingsData;  ///< The working copy.
};

}  // namespace strivix

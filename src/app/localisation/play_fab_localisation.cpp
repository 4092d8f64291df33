#include "app/localisation/play_fab_localisation.h"

#include "app/i_controller_manager.h"
#include "app/i_internet_connection_provider.h"
#include "app/localisation/default_translations.h"
#include "app/localisation/iso_helper.h"
#include "app/localisation/localised_copy_data.h"
#include "app/localisation/profanity_controller.h"
#include "app/records/settings_data.h"
#include "app/ui/alert_view.h"
#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/core/text.h"
#include "platform/device.h"
#include "platform/services.h"
#include "services/data/i_playfab_data_provider.h"
#include "services/login/i_login_controller.h"
#include "services/login/i_playfab_login_controller.h"

namespace strivix {
namespace {

constexpr float kStartDelay = 0.5f;  // Seconds.
constexpr std::string_view kTitleDataPrefix = "Localization_";
constexpr std::string_view kUnloadedTag = "<color=#FF0000FF>";

void Note(std::string_view line) {
    XDebug::Log(fmt::format("[Localisation]:{}", line), Mask::Localization);
}

}  // namespace

// ---- Choosing the language

void PlayFabLocalisation::Initialize(IControllerManager* controllerManager) {
    this->controllerManager = controllerManager;
    GeneralUtilities::setDelay(kStartDelay, {this, &PlayFabLocalisation::ChooseStartLanguage});
}

void PlayFabLocalisation::ChooseStartLanguage() {
    if (std::exchange(started, true)) return;
    const auto [deviceCode, country] = ISOHelper::GetLanguageAndCountryCodes(platform::Get().device.Info().locale);
    _regionCode = country;
    if (const auto filter = ProfanityController::Instance()) filter->SetFilter(LanguageFromFullCode(deviceCode));

    language = LanguageFromFullCode(SettleStoredLanguage(deviceCode));
    screensAwaitCopy = true;
    SetLanguage(std::string(LanguageToFullCode(language)));
    // The login screen may be open already, in English.
    if (language != Language::English) OnSelectedLanguageChanged.Raise([] { AlertView::HideActivityIndicator(); });
}

/// Returns the stored language, which becomes the device's if there is none.
std::string PlayFabLocalisation::SettleStoredLanguage(const std::string& deviceCode) {
    const Ref<IPlayfabDataProvider> store = controllerManager->getPlayfabDataProvider();
    SettingsData settings = SettingsData::Parse(store->GetString(SettingsData::kKey));
    if (settings.savedLang.empty()) settings.savedLang = deviceCode;
    store->SetString(SettingsData::kKey, ToJsonText(settings));
    store->Save();
    return settings.savedLang;
}

void PlayFabLocalisation::SetLanguage(const std::string& languageCode) {
    Note("Setting language to " + languageCode);
    langCode = languageCode;
    const Language previous = std::exchange(language, LanguageFromFullCode(languageCode));
    if (language != previous) BeginLanguageChange(previous);
    SendProfileLanguage();
}

void PlayFabLocalisation::BeginLanguageChange(Language previous) {
    AlertView::ShowActivityIndicator();
    if (HasCopyDataForLanguage(language)) return LanguageChangeComplete();
    if (!fallback) fallback = previous;
    screensAwaitCopy = true;
    LoadCopyData(language);
}

void PlayFabLocalisation::LanguageChangeComplete() {
    screensAwaitCopy = false;
    fallback.reset();
    OnSelectedLanguageChanged.Raise([] { AlertView::HideActivityIndicator(); });
    AlertView::HideActivityIndicator();  // In case no screen is open to do it.
}

void PlayFabLocalisation::AbandonLanguageChange(Language unavailable) {
    if (!fallback || unavailable != language) return;
    language = *std::exchange(fallback, std::nullopt);
    langCode = LanguageToFullCode(language);
    screensAwaitCopy = !HasCopyDataForLanguage(language);
    AlertView::HideActivityIndicator();
    SendProfileLanguage();
}

void PlayFabLocalisation::SendProfileLanguage() {
    controllerManager->getPlayfabDataProvider()->SetLanguageAndRegion(langCode, _regionCode);
}

// ---- Loading copies

void PlayFabLocalisation::LoadOnlineData() {
    ChooseStartLanguage();  // A quick login comes before the start delay is over.
    auto& onLogin = controllerManager->getLoginController()->getPlayfabLoginController()->OnSuccessfulLogin;
    onLogin.RemoveAll(this);
    onLogin.Add(this, &PlayFabLocalisation::SendProfileLanguage);
    XDebug::Log("[Localisation]:Loading copy data..", Mask::Game);
    LoadCopyData(language);
}

void PlayFabLocalisation::LoadCopyData(Language language) {
    if (language == Language::Unknown) {
        return XDebug::LogWarning("[PlayFabLocalisation] Can't load copy data for Language.Unknown",
                                  Mask::Localization);
    }
    if (!localisedCopyData) localisedCopyData.emplace();
    const Copy* copy = FindCopy(language);
    const bool isOnline = controllerManager->getInternetConnectionProvider()->HasInternetConnection();
    if (isOnline && (!copy || copy->isLocalCache)) return Fetch(language);
    if (copy) return ReportLoaded(language);

    AbandonLanguageChange(language);
    onDataLoadedSuccessfully.Raise();  // Being offline does not hold up the loading.
}

void PlayFabLocalisation::Fetch(Language language) {
    Note("Fetching localized data from server");
    controllerManager->getPlayfabDataProvider()->GetTitleData(
        fmt::format("{}{}", kTitleDataPrefix, LanguageToLanguageCode(language)),
        {this, [this, language](const std::string& document) { OnCopyFetched(language, document); }});
}

void PlayFabLocalisation::OnCopyFetched(Language language, const std::string& document) {
    const std::optional<LocalisedCopyData> data = FromJsonText<LocalisedCopyData>(document);
    if (!data) {
        AbandonLanguageChange(language);
        return onDataFailedToLoad.Raise();
    }
    LoadCopyData(language, *data, data->isLocalCache);
    ReportLoaded(language);
}

void PlayFabLocalisation::ReportLoaded(Language loaded) {
    onDataLoadedSuccessfully.Raise();
    OnCopyLoaded.Raise(loaded);
    if (screensAwaitCopy && loaded == language) LanguageChangeComplete();
}

void PlayFabLocalisation::LoadCopyData(Language language, const LocalisedCopyData& data) {
    LoadCopyData(language, data, false);
}

void PlayFabLocalisation::LoadCopyData(Language language, const LocalisedCopyData& data, bool isOfflineData) {
    Copy copy{.isLocalCache = isOfflineData};
    for (const CopyEntry& entry : data.copyList) copy.texts.try_emplace(entry.key, entry.value);
    if (!localisedCopyData) localisedCopyData.emplace();
    (*localisedCopyData)[LanguageToLanguageCode(language)] = std::move(copy);
}

// ---- Looking texts up

const PlayFabLocalisation::Copy* PlayFabLocalisation::FindCopy(Language language) const {
    if (!localisedCopyData) return nullptr;
    const auto found = localisedCopyData->find(LanguageToLanguageCode(language));
    return found == localisedCopyData->end() ? nullptr : &found->second;
}

bool PlayFabLocalisation::HasCopyDataForLanguage(Language language) const {
    return language != Language::Unknown && FindCopy(language) != nullptr;
}

std::string PlayFabLocalisation::GetCopyForLanguage(std::string_view key, Language language) const {
    if (!localisedCopyData) return std::string(GetDefaultTranslation(key, language));

    const std::string_view code = LanguageToLanguageCode(language);
    const Copy* copy = FindCopy(language);
    if (!copy) {
        XDebug::LogError(
            fmt::format("[PlayFabLocalisation] localization entry for [{}] in language {} not found", key, code),
            Mask::Localization);
        // The alert about this very failure must be readable.
        const std::string_view builtIn = GetDefaultTranslation(key, language);
        return builtIn.empty() ? fmt::format("{}{}", kUnloadedTag, key) : std::string(builtIn);
    }
    const auto text = copy->texts.find(std::string(key));
    if (text != copy->texts.end() && !IsBlank(text->second)) return text->second;
    XDebug::LogWarning(fmt::format("[PlayFabLocalisation] no text for [{}] in language {}", key, code),
                       Mask::Localization);
    return std::string(key);
}

}  // namespace strivix

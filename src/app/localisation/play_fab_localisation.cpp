/*
 * Settles the start language from the saved settings or the device's locale, then serves texts by
 * key from one copy per language. A change of language ends at once if its copy is held; otherwise
 * it waits while the load runs through LoadCopyData, Fetch, OnCopyFetched and ReportLoaded.
 * LanguageChangeComplete closes a change that worked, and AbandonLanguageChange one whose copy
 * could not be had. These steps share language, fallback and screensAwaitCopy, so answers that
 * arrive late are compared with the current language before they touch it.
 */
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

void Note(std::string_view line) {
    XDebug::Log(std::string(line), Mask::Localization);
}

}  // namespace

// ---- Choosing the language

void PlayFabLocalisation::Initialize(IControllerManager* controllerManager) {
    this->controllerManager = controllerManager;
    connectionProvider = controllerManager->getInternetConnectionProvider();
    defaultLanguageCode = "en";
    defaultCountryCode = "us";
    GeneralUtilities::setDelay(kStartDelay, {this, &PlayFabLocalisation::StartRoutine});
}

/// Runs once, whether the start delay or a quick login comes first.
void PlayFabLocalisation::StartRoutine() {
    if (std::exchange(started, true)) return;
    _languageCode.clear();
    _regionCode.clear();
    GetLanguageAndRegionCodes();

    const Ref<IPlayfabDataProvider> store = controllerManager->getPlayfabDataProvider();
    if (store->HasKey(SettingsData::kKey)) {
        SettingsData settings = SettingsData::Parse(store->GetString(SettingsData::kKey));
        if (settings.savedLang.empty()) {
            settings.savedLang = _languageCode;
            Note("[Localisation]:data.saved before saving " + _languageCode);
        } else {
            _languageCode = settings.savedLang;
            Note("[Localisation]:set value from localisation" + ToJsonText(settings));
        }
        GetLang(_languageCode);
        store->SetString(SettingsData::kKey, ToJsonText(settings));
    } else {
        // GetLang comes before the save here because it may replace _languageCode with English's
        // code, and the replaced code is the one to store.
        GetLang(_languageCode);
        SettingsData fresh = SettingsData::Parse({});
        fresh.savedLang = _languageCode;
        store->SetString(SettingsData::kKey, ToJsonText(fresh));
        Note("[Localisation]:set for setting lang " + _languageCode);
    }
    store->Save();
    XDebug::Log("Language code detected " + _languageCode, Mask::Localization);
    XDebug::Log(fmt::format("Current language set to {}", ToText(language)), Mask::Localization);

    SetLanguage(_languageCode);  // The language is set already: this records the code and tells the profile.
    OnInitialized();
    // Makes the first copy that arrives for this language end in LanguageChangeComplete, which
    // tells the screens, although no change of language was asked for.
    screensAwaitCopy = true;
    // The login screen may be open already, in English.
    if (language != Language::English) OnSelectedLanguageChanged.Raise([] { AlertView::HideActivityIndicator(); });
}

void PlayFabLocalisation::GetLanguageAndRegionCodes() {
    const auto [languageCode, regionCode] = ISOHelper::GetLanguageAndCountryCodes(
        platform::Get().device.Info().locale, defaultLanguageCode, defaultCountryCode);
    _languageCode = languageCode;
    _regionCode = regionCode;
    // Runs before StartRoutine looks at the saved language, so the filter gets the device's code
    // even when the settings replace it a moment later.
    ProfanityCheck(_languageCode);
}

/// Names are checked in the device's language, whatever the game is played in.
void PlayFabLocalisation::ProfanityCheck(const std::string& languageCode) {
    if (const auto filter = ProfanityController::Instance()) filter->SetFilter(LanguageFromFullCode(languageCode));
}

void PlayFabLocalisation::GetLang(const std::string& langCode) {
    CheckSettingsData();
    language = LanguageFromFullCode(langCode);
    // A code counts as supported only if it survives the way to a Language and back unchanged.
    // Otherwise the English code takes its place, and StartRoutine's call of SetLanguage brings
    // language into line with it.
    if (LanguageToFullCode(language) != langCode) _languageCode = LanguageToFullCode(Language::English);
}

// Writes the saved language to the log and changes nothing.
void PlayFabLocalisation::CheckSettingsData() const {
    const Ref<IPlayfabDataProvider> store = controllerManager->getPlayfabDataProvider();
    if (store->HasKey(SettingsData::kKey)) {
        Note("[Localisation]:data.saved " + SettingsData::Parse(store->GetString(SettingsData::kKey)).savedLang);
    }
}

void PlayFabLocalisation::SetLanguage(const std::string& languageCode) {
    Note("[Localisation]:Setting language to " + languageCode);
    langCode = languageCode;
    // The old language is kept for two uses: to see whether anything changed, and as the one to
    // return to if the new copy cannot be had.
    const Language previous = std::exchange(language, LanguageFromFullCode(languageCode));
    Note(fmt::format("[Localisation]:Setting up current language..{}", ToText(language)));
    if (language != previous) BeginLanguageChange(previous);
    // Sent without waiting for the copy. It reads langCode afresh, so if the change was already
    // abandoned offline inside BeginLanguageChange, the restored code goes out.
    SendProfileLanguage();
}

void PlayFabLocalisation::BeginLanguageChange(Language previous) {
    AlertView::ShowActivityIndicator();
    if (HasCopyDataForLanguage(language)) {
        XDebug::Log("[Localisation]:Local copy found.. successfully changed language to " + ToText(language),
                    Mask::Game);
        return LanguageChangeComplete(language);
    }
    // Only the first of several pending changes sets the fallback. With English shown, asking for
    // French and then for Spanish before a copy arrives keeps English, not French, as the language
    // to return to.
    if (!fallback) fallback = previous;
    // Must be set before the load: offline, the load abandons the change within the call and
    // settles this flag itself, which a later assignment would overwrite.
    screensAwaitCopy = true;
    LoadCopyData(language);
}

void PlayFabLocalisation::LanguageChangeComplete(Language /*language*/) {
    screensAwaitCopy = false;
    // Cleared before the event, so that a handler that calls SetLanguage can set a new fallback
    // without losing it here. While there is none, a failed load leaves the current language
    // alone.
    fallback.reset();
    OnSelectedLanguageChanged.Raise([] { AlertView::HideActivityIndicator(); });
    AlertView::HideActivityIndicator();  // In case no screen is open to do it.
}

/// A language that cannot be had gives way to the one before, so that no text turns into a key.
void PlayFabLocalisation::AbandonLanguageChange(Language unavailable) {
    // A failure counts only for the language still wanted. If French fails after the player has
    // moved on to Spanish, the Spanish change goes on waiting.
    if (!fallback || unavailable != language) return;
    language = *std::exchange(fallback, std::nullopt);
    langCode = LanguageToFullCode(language);
    // The language returned to may lack its own copy, for example before the first load has
    // finished. The screens then still have to be told when it arrives.
    screensAwaitCopy = !HasCopyDataForLanguage(language);
    AlertView::HideActivityIndicator();
    SendProfileLanguage();
}

void PlayFabLocalisation::SendProfileLanguage() {
    // The region stays the one from the device's locale, whichever language is chosen.
    controllerManager->getPlayfabDataProvider()->SetLanguageAndRegion(langCode, _regionCode);
}

void PlayFabLocalisation::PlayFabLocalisation_OnSuccessfulLogin() {
    XDebug::Log("[Localisation]:Setting profile language settings", Mask::None);
    // The language may have been chosen before the login, so the profile is told again now.
    SendProfileLanguage();
}

// ---- Loading copies

void PlayFabLocalisation::LoadOnlineData() {
    StartRoutine();  // A quick login comes before the start delay is over.
    auto& onLogin = controllerManager->getLoginController()->getPlayfabLoginController()->OnSuccessfulLogin;
    // Removing first keeps a repeated call from stacking up handlers, which would send the profile
    // language several times per login.
    onLogin.RemoveAll(this);
    onLogin.Add(this, &PlayFabLocalisation::PlayFabLocalisation_OnSuccessfulLogin);
    XDebug::Log("[Localisation]:Loading copy data..", Mask::Game);
    LoadCopyData(language);
}

// A copy from the backend is final and is reported at once. A local one is fetched anew when there
// is a connection and serves as it is when there is none. With neither copy nor connection, a
// pending change is abandoned.
void PlayFabLocalisation::LoadCopyData(Language language) {
    XDebug::Log(fmt::format("<color=purple>LoadCopyData( {} )</color>", ToText(language)), Mask::Localization);
    if (language == Language::Unknown) {
        return XDebug::LogWarning("[PlayFabLocalisation] Can't load copy data for Language.Unknown",
                                  Mask::Localization);
    }
    // From here on the map exists, even if empty. GetCopyForLanguage uses that to tell "nothing
    // loaded yet" from "this language is missing".
    if (!localisedCopyData) localisedCopyData.emplace();
    const Copy* copy = FindCopy(language);
    if (copy && !copy->isLocalCache) {
        Note("[Localisation]:Loaded copy data already");
        return ReportLoaded(language);
    }
    if (connectionProvider->HasInternetConnection()) return Fetch(language);
    if (copy) return ReportLoaded(language);

    AbandonLanguageChange(language);
    onDataLoadedSuccessfully.Raise();  // Being offline does not hold up the loading.
}

void PlayFabLocalisation::Fetch(Language language) {
    Note("[Localisation]:Fetching localized data from server");
    // The callback holds the language it was asked for by value, because the member of the same
    // name may have changed by the time the answer comes.
    controllerManager->getPlayfabDataProvider()->GetTitleData(
        fmt::format("{}{}", kTitleDataPrefix, LanguageToLanguageCode(language)),
        {this, [this, language](const std::string& document) { OnCopyFetched(language, document); }});
}

void PlayFabLocalisation::OnCopyFetched(Language language, const std::string& document) {
    const std::optional<LocalisedCopyData> data = FromJsonText<LocalisedCopyData>(document);
    // A document that cannot be read stores nothing, so an earlier local copy stays. The language
    // goes back before the failure is announced, and listeners already see the restored one.
    if (!data) {
        AbandonLanguageChange(language);
        return onDataFailedToLoad.Raise();
    }
    // A document that marks itself as a local cache is stored as one, and is therefore fetched
    // again at the next load with a connection.
    LoadCopyData(language, *data, data->isLocalCache);
    ReportLoaded(language);
}

void PlayFabLocalisation::ReportLoaded(Language loaded) {
    onDataLoadedSuccessfully.Raise();
    OnCopyLoaded.Raise(loaded);
    // A copy that arrives for a language no longer wanted is kept for later, but does not end the
    // change that is still waiting.
    if (screensAwaitCopy && loaded == language) LanguageChangeComplete(loaded);
}

// Texts handed in this way count as the backend's, so that language is not fetched again.
void PlayFabLocalisation::LoadCopyData(Language language, const LocalisedCopyData& data) {
    LoadCopyData(language, data, false);
}

// The new copy replaces the old one whole: a key missing from the new data is gone, not merged.
// The map's keys are views, so the short codes must outlive it.
void PlayFabLocalisation::LoadCopyData(Language language, const LocalisedCopyData& data, bool isOfflineData) {
    Copy copy{.isLocalCache = isOfflineData};
    // The first of two entries with the same key wins: "a" as "One" and then "a" as "Two" leaves
    // "One".
    for (const CopyEntry& entry : data.copyList) copy.texts.try_emplace(entry.key, entry.value);
    if (!localisedCopyData) localisedCopyData.emplace();
    (*localisedCopyData)[LanguageToLanguageCode(language)] = std::move(copy);
}

// ---- Looking texts up

const PlayFabLocalisation::Copy* PlayFabLocalisation::FindCopy(Language language) const {
    // Null stands both for no map and for no entry; a caller that must tell them apart checks the
    // map itself.
    if (!localisedCopyData) return nullptr;
    const auto found = localisedCopyData->find(LanguageToLanguageCode(language));
    return found == localisedCopyData->end() ? nullptr : &found->second;
}

bool PlayFabLocalisation::HasCopyDataForLanguage(Language language) const {
    return language != Language::Unknown && FindCopy(language) != nullptr;
}

// Without a map the answer is the built-in text, which may be empty. Without a copy for the
// language it is the built-in text, or else the tag followed by the key. With a copy, a missing or
// blank text gives the bare key.
std::string PlayFabLocalisation::GetCopyForLanguage(std::string_view key, Language language) const {
    if (!localisedCopyData) {
        XDebug::LogWarning(
            fmt::format("[PlayFabLocalisation] the texts of [{}] are not loaded yet, most likely because "
                        "the backend login has not happened yet",
                        key),
            Mask::Localization);
        return GetDefaultTranslation(key, language);
    }

    const std::string_view code = LanguageToLanguageCode(language);
    const Copy* copy = FindCopy(language);
    if (!copy) {
        XDebug::LogError(
            fmt::format("[PlayFabLocalisation] localization entry for [{}] in language {} not found", key, code),
            Mask::Localization);
        // The alert about this very failure must be readable.
        const std::string builtIn = GetDefaultTranslation(key, language);
        return builtIn.empty() ? fmt::format("{}{}", kUnloadedCopyTag, key) : builtIn;
    }
    const auto text = copy->texts.find(std::string(key));
    if (text != copy->texts.end() && !IsBlank(text->second)) return text->second;
    XDebug::LogWarning(
        fmt::format("[PlayFabLocalisation] found localization entry for <b><color=yellow>[{}]</color></b> "
                    "in language {} and key is null or whitespace: '{}'",
                    key, code, text == copy->texts.end() ? "" : text->second),
        Mask::Localization);
    return std::string(key);
}

}  // namespace strivix

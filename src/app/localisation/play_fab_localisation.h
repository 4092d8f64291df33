#pragma once

#include <map>
#include <unordered_map>

#include "app/localisation/i_localisation_provider.h"

namespace strivix {
class IInternetConnectionProvider;
}  // namespace strivix

namespace strivix {

/// Chooses the language at start-up, and fetches each language's copy from the title data once.
class PlayFabLocalisation final : public Tracked, public ILocalisationProvider {
public:
    void Initialize(IControllerManager* controllerManager) override;

    void SetLanguage(const std::string& languageCode) override;
    Language CurrentLanguageSetting() const override { return language; }
    Language CalculatedCurrentLanguageSetting() const override { return language; }
    std::string GetLangCode() const override { return langCode; }
    std::string GetCurrentLanguage() const override { return langCode.empty() ? _languageCode : langCode; }

    std::string GetCopyForLanguage(std::string_view key, Language language) const override;

    void LoadOnlineData() override;
    void LoadCopyData(Language language) override;
    void LoadCopyData(Language language, const LocalisedCopyData& data) override;
    /// An offline copy is replaced by the backend's at the next load with a connection.
    void LoadCopyData(Language language, const LocalisedCopyData& data, bool isOfflineData);
    bool HasCopyDataForLanguage(Language language) const override;

private:
    struct Copy {
        std::unordered_map<std::string, std::string> texts;
        bool isLocalCache = false;
    };

    // Choosing the language at start-up.
    void StartRoutine();
    void GetLanguageAndRegionCodes();
    void ProfanityCheck(const std::string& languageCode);
    void GetLang(const std::string& langCode);
    void CheckSettingsData() const;
    void PlayFabLocalisation_OnSuccessfulLogin();

    void BeginLanguageChange(Language previous);
    void LanguageChangeComplete(Language language);
    void AbandonLanguageChange(Language unavailable);
    void SendProfileLanguage();

    const Copy* FindCopy(Language language) const;
    void Fetch(Language language);
    void OnCopyFetched(Language language, const std::string& document);
    void ReportLoaded(Language loaded);

    IControllerManager* controllerManager = nullptr;
    Ref<IInternetConnectionProvider> connectionProvider;
    /// By short code. There is no map at all until the first load.
    std::optional<std::map<std::string_view, Copy>> localisedCopyData;
    Language language = Language::English;  ///< Asked for and served alike, since a change that fails is undone.
    std::string defaultLanguageCode = "en";
    std::string defaultCountryCode = "us";
    std::string _languageCode;  ///< The full code chosen at start-up.
    std::string _regionCode;
    std::string langCode;  ///< The full code last given to SetLanguage; empty until the start language is chosen.
    bool started = false;
    bool screensAwaitCopy = false;     ///< They are told of the language when its copy arrives.
    std::optional<Language> fallback;  ///< While a change waits for its copy: the language to return to if it fails.
};

}  // namespace strivix

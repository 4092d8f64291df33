#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"
#include "app/localisation/language.h"

namespace strivix {

struct LocalisedCopyData;

/// Stands before a key looked up in a language whose copy never loaded, so that it shows in red.
inline constexpr std::string_view kUnloadedCopyTag = "<color=#FF0000FF>";

/// Turns text keys into the player's language. A language's texts are its "copy". To translate one key, `Translate`
/// (translate.h) is shorter.
class ILocalisationProvider : public IControllerBase {
public:
    /// Takes a full code such as "es-es". The busy indicator shows until the screens have changed over.
    virtual void SetLanguage(const std::string& languageCode) = 0;
    /// The language last asked for, and the one whose texts are served.
    virtual Language CurrentLanguageSetting() const = 0;
    virtual Language CalculatedCurrentLanguageSetting() const = 0;
    /// The full code last given to SetLanguage. Both are empty until the language has been chosen at start-up.
    virtual std::string GetLangCode() const = 0;
    virtual std::string GetCurrentLanguage() const = 0;

    /// A key without a text comes back as itself, and in red if the language's copy failed to load. Until the first
    /// load, only the few texts of the login are known and any other key gives an empty text.
    virtual std::string GetCopyForLanguage(std::string_view key, Language language) const = 0;
    std::string GetCopyForCurrentLanguage(std::string_view key) const {
        return GetCopyForLanguage(key, CalculatedCurrentLanguageSetting());
    }

    /// Loads the current language after a login, and raises one of the two load events, perhaps inside the call.
    virtual void LoadOnlineData() = 0;
    virtual void LoadCopyData(Language language) = 0;
    virtual void LoadCopyData(Language language, const LocalisedCopyData& data) = 0;
    virtual bool HasCopyDataForLanguage(Language language) const = 0;
    bool HasCopyDataForCurrentLanguage() const { return HasCopyDataForLanguage(CalculatedCurrentLanguageSetting()); }

    using LocalizationLoadEvent = Event<>;
    using CopyLoaded = Event<Language>;
    /// A handler may run the action, which hides the busy indicator, once it has changed its texts.
    using SelectedLanguageChanged = Event<Action>;

    LocalizationLoadEvent onDataLoadedSuccessfully;
    LocalizationLoadEvent onDataFailedToLoad;
    CopyLoaded OnCopyLoaded;
    SelectedLanguageChanged OnSelectedLanguageChanged;
};

/// The hub's; empty while there is no hub.
Ref<ILocalisationProvider> FindLocalisationProvider();

}  // namespace strivix

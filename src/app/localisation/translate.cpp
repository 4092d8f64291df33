/*
 * Looks a key up through the hub's localisation provider, and answers with the key itself when
 * there is no provider or no text.
 */
#include "app/localisation/translate.h"

#include "app/localisation/i_localisation_provider.h"
#include "app/main_application.h"
#include "app/utilities/x_debug.h"

namespace strivix {

Ref<ILocalisationProvider> FindLocalisationProvider() {
    const IControllerManager* hub = MainApplication::Hub();
    return hub ? hub->getLocalisationProvider() : nullptr;
}

std::string Translate(std::string_view key) {
    const Ref<ILocalisationProvider> provider = FindLocalisationProvider();
    if (!provider) {
        XDebug::Log(fmt::format("Can't get LocalisationProvider for key: <b><color=white>x{}</color></b>", key),
                    Mask::Localization);
        return std::string(key);
    }
    std::string copy = provider->GetCopyForCurrentLanguage(key);
    // An empty text counts as none, so that a label shows its key, not a blank.
    return copy.empty() ? std::string(key) : copy;
}

}  // namespace strivix

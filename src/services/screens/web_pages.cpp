/*
 * Opens a web page whose address comes from the title data, in the version that suits the language
 * setting.
 */
#include "services/screens/web_pages.h"

#include "app/i_controller_manager.h"
#include "app/localisation/i_localisation_provider.h"
#include "app/records/application_details.h"
#include "platform/links.h"
#include "platform/services.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

void OpenPage(const IControllerManager& hub, std::string Links::* english, std::string Links::* spanish) {
    const Shared<Links> links = hub.getPlayfabDataProvider()->getAllLinksInformation();
    const bool isSpanish = hub.getLocalisationProvider()->CurrentLanguageSetting() == Language::Spanish;
    // Member pointers let each caller name its own pair of fields. Without link data nothing
    // opens.
    if (links) platform::Get().links.Open((*links).*(isSpanish ? spanish : english));
}

}  // namespace strivix

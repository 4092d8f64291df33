/*
 * Shows pictures about a season on two screens, each opened by a static Open that makes the screen
 * and then fills it through Show. Nothing is filled when Create returns empty because one is
 * already open. Both load a local picture before asking for a remote one, and leave the closing
 * tap and the callback to SeasonScreen.
 */
#include "pvp/season/season_info_screens.h"

#include "app/localisation/image_localization.h"
#include "app/ui/ui_helper.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "pvp/pvp_utils.h"

namespace strivix {

ENGINE_COMPONENT(SeasonDetailScreen);
ENGINE_COMPONENT(SeasonHelpScreen);

void SeasonDetailScreen::Describe(Description& description) {
    SeasonScreen::Describe(description);
    ENGINE_FIELDS(description, bannerImage);
}

void SeasonDetailScreen::Open(Callback<int> callback) {
    if (const auto screen = Create<SeasonDetailScreen>("SeasonDetailScreen", std::move(callback))) screen->Show();
}

void SeasonDetailScreen::Show() {
    XDebug::Log("SeasonDetailScreen: Setup", Mask::UI);
    bannerImage->LoadLocal();
    const Shared<PvPSeasonData> season = PVPUtils::GetPvPSeasonData();
    // Without season data there is no image tag to ask for, so the local banner stays.
    if (!season) return;
    bannerImage->LoadFromRemote(PVPUtils::GetImageTag(*season),
                                {this, [this] { UIHelper::FadeInPanel(bannerImage->Self()); }});
}

void SeasonHelpScreen::Describe(Description& description) {
    SeasonScreen::Describe(description);
    ENGINE_FIELDS(description, banner, pages);
}

void SeasonHelpScreen::Open(const std::string& imageName, Callback<int> callback) {
    if (const auto screen = Create<SeasonHelpScreen>("SeasonHelpScreen", std::move(callback))) screen->Show(imageName);
}

void SeasonHelpScreen::Show(const std::string& imageName) {
    // Pages with another name are hidden, so a name that matches no child leaves none showing.
    for (const Ref<Object>& page : pages->Children()) page->SetActive(page->Name() == imageName);
    banner->SetBaseName(imageName);
    banner->LoadLocal();
    banner->LoadFromRemote();
}

}  // namespace strivix

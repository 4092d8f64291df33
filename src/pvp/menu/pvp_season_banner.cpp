/*
 * Shows the season's name, picture and remaining time. UpdateData reads the shared season and
 * starts a routine that rewrites the time label every five seconds until the end, so it has to be
 * called again whenever the season data changes.
 */
#include "pvp/menu/pvp_season_banner.h"

#include "app/localisation/image_localization.h"
#include "app/ui/ui_helper.h"
#include "app/utilities/x_debug.h"
#include "engine/core/format.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "match_ui/audio/audio_keys.h"
#include "pvp/pvp_utils.h"
#include "pvp/season/season_info_screens.h"

namespace strivix {
namespace {

constexpr float kTickSeconds = 5;
constexpr int kEndingSoonMinutes = 10;

}  // namespace

ENGINE_COMPONENT(PVPSeasonBanner);

void PVPSeasonBanner::Describe(Description& description) {
    ENGINE_FIELDS(description, SeasonNameTx, SeasonTimeLeftTx, openSeasonInfoBt, bannerImage);
}

void PVPSeasonBanner::OnStart() {
    UIHelper::SetupButton(openSeasonInfoBt, [] {
        XDebug::Log("Open Season Details", Mask::UI);
        UIHelper::PlaySound(AudioSoundKey::MenuClick);
        SeasonDetailScreen::Open();
    });
}

void PVPSeasonBanner::OnEnable() {
    UIHelper::FadeInPanel(Self());
}

void PVPSeasonBanner::UpdateData() {
    const Shared<PvPSeasonData> season = PVPUtils::GetPvPSeasonData();
    SeasonNameTx->SetText(PVPUtils::GetPvPSeasonName(season, /*richText=*/true));
    // The name label is set even without a season; picture and countdown need one.
    if (!season) return;
    bannerImage->LoadFromRemote(PVPUtils::GetImageTag(*season));
    // An earlier countdown would otherwise go on writing its own times to the same label.
    StopAllRoutines();
    StartRoutine(
        ShowTimeLeft(PVPUtils::ParseSeasonTime(season->startTime), PVPUtils::ParseSeasonTime(season->endTime)));
}

Routine PVPSeasonBanner::ShowTimeLeft(DateTime start, DateTime end) {
    for (DateTime now = DateTime::UtcNow(); now < end; now = DateTime::UtcNow()) {
        // The end time is tested before each wait, so the closing text can come up to five seconds
        // late.
        SeasonTimeLeftTx->SetText(now < start ? Translate("season.starting.soon") : TimeLeftText(end - now));
        co_await Seconds(kTickSeconds);
    }
    SeasonTimeLeftTx->SetText(Translate("season.ended"));
}

std::string PVPSeasonBanner::TimeLeftText(TimeSpan left) {
    const std::string endsIn = Translate("season.ends.in");
    // Only the largest units are shown: 2 days and 5 hours reads as 2 days.
    if (left.Days() >= 1)
        return Format("{0} {1} {2}", endsIn, left.Days(), Translate(left.Days() == 1 ? "day.one" : "days"));
    if (left.Hours() >= 1) return Format("{0} {1} H. {2} M.", endsIn, left.Hours(), left.Minutes());
    // The limit itself is excluded: 11 minutes are counted out, while 10 minutes 59 seconds
    // already reads as ending soon.
    if (left.Minutes() > kEndingSoonMinutes) return Format("{0} {1} M.", endsIn, left.Minutes());
    return Translate("season.ending.soon");
}

}  // namespace strivix

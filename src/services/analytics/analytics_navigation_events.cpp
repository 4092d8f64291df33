/*
 * Reports movement between screens and taps on buttons, each method making one LogEvent call with
 * the caller's values turned to text.
 */
#include "app/records/strivix_player_data.h"
#include "engine/core/format.h"
#include "services/analytics/analytics_data_controller.h"

namespace strivix {

// "screen" is the destination, as in LogButtonClicked; the time is passed on in the caller's unit,
// without conversion.
void AnalyticsDataController::LogScreenViewed(Text screen_from, Text screen_to, int time_spent) {
    LogEvent(AnalyticsEvent::ScreenViewed,
             {{"screen_from", screen_from}, {"screen", screen_to}, {"time_spent", ToText(time_spent)}});
}

void AnalyticsDataController::LogButtonClicked(Text screen_from, Text screen_to) {
    LogEvent(AnalyticsEvent::ButtonClicked, {{"action", "click"}, {"screen_from", screen_from}, {"screen", screen_to}});
}

// The count comes from the save rather than from the caller, so the caller has to raise it first
// if this click is to be included.
void AnalyticsDataController::LogPvpButtonClick() {
    Guard("LogButtonClicked", [&] {
        LogEvent(AnalyticsEvent::ButtonClicked,
                 {{"action", "click"}, {"pvp_button_click_count", ToText(Save().pvpLevelButtonClickCount)}});
    });
}

void AnalyticsDataController::LogPvpPlayMatchButtonClick(int tickets) {
    LogEvent(AnalyticsEvent::ButtonClicked, {{"action", "click"}, {"pvp_play_match_tickets", ToText(tickets)}});
}

void AnalyticsDataController::LogInfoMenuTap(Text screen, Text infoMenu_id) {
    LogEvent(AnalyticsEvent::InfoMenuTap, {{"screen", screen}, {"infoMenu_id", infoMenu_id}});
}

}  // namespace strivix

/*
 * Fills a scrolling list with the ranks around the player. An update empties the list, shows the
 * spinner and asks the backend; the answer hides the spinner, builds the rows and refreshes the
 * player's row on the division change screen, while an error hides it and logs. The spinner
 * doubles as the busy flag for all these steps.
 */
#include "pvp/menu/pvp_leaderboard.h"

#include "app/constants.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "menus/teams/pvp_team_list_ico.h"
#include "pvp/menu/pop_in.h"
#include "pvp/menu/pvp_rank_item.h"
#include "pvp/season/division_change_screens.h"

namespace strivix {
namespace {

constexpr int kRows = 15;
constexpr float kRowSeconds = 0.15f;
constexpr float kSecondsBetweenRows = 0.02f;

}  // namespace

ENGINE_COMPONENT(PVPLeaderboard);

void PVPLeaderboard::Describe(Description& description) {
    ENGINE_FIELDS(description, rankItemPrefab, list, spinLoader, teamListIco);
}

void PVPLeaderboard::UpdateLeaderboard(bool forceCache, bool doAnimate) {
    // Both callbacks have to hide the spinner, or each later update would stop here.
    if (spinLoader->IsActive()) return XDebug::Log("Skip UpdateLeaderboard, already loading", Mask::UI);
    CleanLeaderboard();
    ShowLoader(true);
    const auto onEntries = [this, doAnimate](const Leaderboard& entries) {
        ShowLoader(false);
        ShowRows(entries, doAnimate);
        DivisionChangeScreen::RefreshPlayerRow();
    };
    const auto onError = [this](const protocol::Error& error) {
        ShowLoader(false);
        XDebug::LogError("Error getting leaderboard: " + error.message, Mask::UI);
    };
    PVPBackend::QueryLeaderboardAroundMe(forceCache, kRows, {this, onEntries}, {this, onError});
}

void PVPLeaderboard::CleanLeaderboard() {
    list->Content()->Self()->DestroyChildren();
}

void PVPLeaderboard::ShowRows(const Leaderboard& entries, bool doAnimate) {
    float delay = 0;
    for (const protocol::LeaderboardEntry& entry : entries) {
        // A skipped entry adds no delay, so the cascade has no gaps: the third row shown starts at
        // 0.04 s and reaches full size at 0.19 s.
        if (entry.value == Constants::PVP_INVALID_MMR) continue;
        const auto row = Instantiate<PVPRankItem>(rankItemPrefab, list->Content()->Self());
        row->SetData(entry.playerId, entry.position + 1, entry.displayName, entry.value, *teamListIco);
        if (row->IsMe()) StartRoutine(ScrollTo(row->Self()->Get<Widget>()));
        if (doAnimate) PopIn(row->Self(), kRowSeconds, Ease::OutBack).SetDelay(delay);
        delay += kSecondsBetweenRows;
    }
}

Routine PVPLeaderboard::ScrollTo(Ref<Widget> row) {
    co_await NextFrame();  // The rows have no places before the layout has run.
    // A newer update may have destroyed the row during that frame.
    if (row) list->SetVerticalPosition(list->PositionCentering(row).y);
}

}  // namespace strivix

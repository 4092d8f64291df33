#pragma once

#include "app/common.h"
#include "pvp/pvp_backend.h"

namespace strivix {

class PvPTeamListIco;

/// The players around this one.
class PVPLeaderboard final : public Component {
public:
    /// Dropped while an earlier one is waiting for its answer.
    void UpdateLeaderboard(bool forceCache, bool doAnimate);
    void ShowLoader(bool show) { spinLoader->SetActive(show); }
    void CleanLeaderboard();

    void Describe(Description& description) override;

private:
    void OnCreate() override { ShowLoader(false); }

    void ShowRows(const Leaderboard& entries, bool doAnimate);
    Routine ScrollTo(Ref<Widget> row);

    Template rankItemPrefab;
    Ref<ScrollView> list;
    Ref<Object> spinLoader;
    Ref<PvPTeamListIco> teamListIco;
};

}  // namespace strivix

/*
 * Fills one row of the season rewards list from a division and step number. InitEx looks up the
 * rewards and rating bounds, hides the row if either has nothing for that step, and otherwise sets
 * the pictures, texts and reward panel. Step 0 is the highest of its division.
 */
#include "pvp/season/season_rewards_item.h"

#include "app/main_application.h"
#include "app/ui/ui_helper.h"
#include "engine/core/format.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "liveops/events/ui_se_reward.h"
#include "pvp/pvp_utils.h"

namespace strivix {
namespace {

// Starts run from the highest step down, so a step ends where the one above it begins. With starts
// 300, 200, 100 and a maxMMR of 400, step 0 reads 300 - 400 and step 2 reads 100 - 200. In
// division 0, step 0 reads 300 - MAX.
std::string RangeText(const DivisionRange& range, int divisionID, int subdivisionID) {
    const std::vector<int>& starts = range.subdivisionsMinMMR;
    if (divisionID == 0 && subdivisionID == 0) return Format("{0} - MAX", starts[0]);
    return Format("{0} - {1}", starts[subdivisionID], subdivisionID == 0 ? range.maxMMR : starts[subdivisionID - 1]);
}

}  // namespace

ENGINE_COMPONENT(SeasonRewardsItem);

void SeasonRewardsItem::Describe(Description& description) {
    ENGINE_FIELDS(description, _divisionImage, _topBackground, _myDivisionImage, _divisionText, _divisionMMRRangeText,
                  _rewardPanel);
}

void SeasonRewardsItem::InitEx(bool isCurrentSubdivision, int divisionID, int subdivisionID) {
    const Shared<RewardData> rewards = PVPUtils::GetPvPRewards(divisionID, subdivisionID);
    const DivisionRange range = PVPUtils::calculateDivisionMMR(*PVPUtils::GetPvPSeasonData(), divisionID);
    // The size check also keeps RangeText from indexing past the starts.
    const bool exists = rewards && subdivisionID < std::ssize(range.subdivisionsMinMMR);
    Self()->SetActive(exists);
    if (!exists) return;

    const bool isTop = subdivisionID == 0;
    UIHelper::ShowOrHide(_divisionImage, isTop ? PVPUtils::GetDivisionSprite(divisionID, true) : Picture());
    _topBackground->SetActive(isTop);
    _myDivisionImage->SetActive(isCurrentSubdivision);
    _divisionText->SetText(PVPUtils::GetDivisionName(divisionID, subdivisionID));
    _divisionMMRRangeText->SetText(RangeText(range, divisionID, subdivisionID));
    _rewardPanel->InitEx(nullptr, 0, rewards, MainApplication::Hub());
}

}  // namespace strivix

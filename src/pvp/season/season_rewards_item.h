#pragma once

#include "app/common.h"

namespace strivix {

class UiSEReward;

/// One step of the ladder, with its ratings and what it pays.
class SeasonRewardsItem final : public Component {
public:
    /// Hides itself for a step without rewards.
    void InitEx(bool isCurrentSubdivision, int divisionID, int subdivisionID);

    void Describe(Description& description) override;

private:
    Ref<Image> _divisionImage;  ///< Like `_topBackground`, only on a division's top row.
    Ref<Object> _topBackground, _myDivisionImage;
    Ref<Label> _divisionText, _divisionMMRRangeText;
    Ref<UiSEReward> _rewardPanel;
};

}  // namespace strivix

#pragma once

#include "app/common.h"

namespace strivix {

/// How many matches of a star's contract are used and left, in either or both of two forms.
class StarContractView : public Component {
public:
    /// `consumptionCount` is the matches used, or -1 for none; `contractValue` is the contract's length.
    void Init(int consumptionCount, int contractValue);

    void Describe(Description& description) override;

private:
    Ref<Object> contractItems;   ///< A box for each match, whose one child marks it as used.
    Ref<Object> _contractIcons;  ///< An image for each match, those still to play first.
    Color _consumedColor = kBlack;
};

}  // namespace strivix

#pragma once

#include "app/common.h"

namespace strivix {

struct Level;
class IControllerManager;

/// One computer opponent in the pre-match popup.
struct AIPlayPopupData {
    Picture AIBG;
    Picture AIImage;
    std::string AIName;

    /// The three opponents of a three-a-side level, and none for any other. One that is no star has an empty row.
    static std::vector<AIPlayPopupData> OpponentsOf(const Level& level, const IControllerManager& hub);
};

}  // namespace strivix

#pragma once

#include "app/common.h"

namespace strivix {

class AddressableController;
class IControllerManager;
struct Level;
struct StarPlayerData;

/// One computer-controlled footballer in the pre-match popup.
struct AIPlayPopupData {
    Picture AIBG;
    Picture AIImage;
    std::string AIName;

    static AIPlayPopupData OfStar(const StarPlayerData& star, AddressableController& assets);
    /// The three opponents of a three-a-side level, and none for any other. One that is no star has an empty row.
    static std::vector<AIPlayPopupData> OpponentsOf(const Level& level, const IControllerManager& hub);
};

}  // namespace strivix

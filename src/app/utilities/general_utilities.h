#pragma once

#include "app/common.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/delays.h"
#include "app/utilities/list_helpers.h"
#include "app/utilities/rolls.h"
#include "app/utilities/scene_helpers.h"

namespace strivix {
struct StrivixPlayer;
}  // namespace strivix

// This header brings the whole namespace; those above hold one concern each.
namespace strivix::GeneralUtilities {

/// Rises evenly from 1 at no time to `maxValue` + 1 at `maxTime`, and stays within those.
int CalculatePriceByTime(int maxValue, TimeSpan maxTime, TimeSpan currentTime);

/// Pieces of `chunkSize` characters, the last one shorter.
std::vector<std::string> SplitStringIntoArrays(std::string_view input, int chunkSize);
/// The first and the second word; empty when there is none.
std::string getFirstName(std::string_view displayName);
std::string getLastName(std::string_view displayName);
/// Every member name of a JSON object, depth first. Throws std::invalid_argument for any other text.
std::vector<std::string> GetAllKeys(std::string_view jsonString);
/// White when it cannot be read.
Color ConvertHexcodeToColor(std::string_view colorCode);
/// The English name of the device's language.
std::string Lang();

/// Kilometres along the great circle between two places given in degrees.
double DistanceBetweenCoordinates(double lat1, double lon1, double lat2, double lon2);
double ToRadians(double degrees);

/// A nameless player with a new save.
Shared<StrivixPlayer> getDummyPlayer();

}  // namespace strivix::GeneralUtilities

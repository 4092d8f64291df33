#pragma once

#include <string>

#include "app/common.h"

namespace strivix {

class PVPUtils {
public:
    /// Whether the current season has begun and not yet ended.
    static bool IsSeasonActive() { return false; }                                            // PENDING
    static std::string GetPlayerDisplayInfo() { return "Guest"; }                             // PENDING
    static void SetNetworkPlayerDisplayInfo(int playerId, const std::string& displayInfo) {}  // PENDING
    static std::string GetNetworkPlayerDisplayInfo(int playerId) { return "???"; }            // PENDING
};

}  // namespace strivix

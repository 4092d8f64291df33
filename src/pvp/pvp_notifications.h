#pragma once

#include "app/common.h"

namespace strivix {

struct PlayfabNotificationData;

class PVPNotifications {
public:
    /// Reminds the player some hours before the season ends. An empty template does nothing.
    static void SchedulePVPSeasonReminder(Shared<PlayfabNotificationData> data) {}  // PENDING
};

}  // namespace strivix

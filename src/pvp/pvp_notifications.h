#pragma once

#include "app/common.h"
#include "engine/core/date_time.h"

namespace strivix {

struct PlayfabNotificationData;

/// The reminders of online play. One without a template is not requested.
class PVPNotifications {
public:
    /// `fireTime` is UTC.
    static void SchedulePVPEnergyRecoverNotification(DateTime fireTime);
    /// Reminds the player the template's `Hours` before the season ends.
    static void SchedulePVPSeasonReminder(Shared<PlayfabNotificationData> data);
};

}  // namespace strivix

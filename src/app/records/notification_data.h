#pragma once

#include "app/common.h"
#include "engine/core/date_time.h"

namespace strivix {

ENGINE_ENUM(NotificationPriority, Low, Medium, High)

/// The template of a local notification: an element of the title data "Local_Notifications_Data_v1".
struct PlayfabNotificationData {
    int NotificationId = 0;
    std::string Title;  ///< A text key, as is `Message`.
    std::string Message;
    NotificationPriority Priority = NotificationPriority::Low;
    std::string UTCTime;  ///< For one that comes at a time of day.
    int Hours = 0;        ///< For one that comes after a delay.
    ENGINE_RECORD(NotificationId, Title, Message, Priority, UTCTime, Hours)
};

/// A notification, already translated, that waits to be handed to the system.
struct NotificationData {
    int ID = 0;
    std::string Title;
    std::string Message;
    DateTime FireTime;
    NotificationPriority Priority = NotificationPriority::Low;
    std::string LargeIcon;
    std::string SmallIcon;
    std::string Name = std::to_string(ID);

    /// For the log.
    std::string NotificationSimpleValues() const {
        return fmt::format("<color=yellow>[{0} |{1}]</color>", ID, FireTime.ToString());
    }
};

}  // namespace strivix

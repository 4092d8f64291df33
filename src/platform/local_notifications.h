#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"

namespace strivix::platform {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification {
    int id = 0;
    std::string channelId{};
    std::string title{};
    std::string text{};
    std::string smallIcon{};
    std::string largeIcon{};
    engine::DateTime fireTime{};  // on the local clock, unless its kind is UTC
    bool bigTextStyle = true;
    bool cancelOnTap = true;
};

ENGINE_ENUM(NotificationStatus, Unavailable, Unknown, Scheduled, Delivered)

/// The system's schedule of reminders. It outlives the process.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces a notification with the same id. One on an unregistered channel is dropped.
    virtual void Send(const LocalNotification& notification) = 0;
    virtual NotificationStatus Status(int id) const = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;

    /// The id of the notification that started the game, if one did.
    virtual std::optional<int> LaunchNotificationId() const = 0;

    /// A notification fell due while the game runs.
    engine::Event<const LocalNotification&> onDelivered;
};

}  // namespace strivix::platform

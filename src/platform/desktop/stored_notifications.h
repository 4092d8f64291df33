#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "platform/local_notifications.h"

namespace strivix::platform {

/// The schedule as a file. Nothing shows a reminder while the game is closed.
class StoredNotifications final : public LocalNotifications, public engine::Tracked {
public:
    StoredNotifications(std::filesystem::path file, std::optional<int> launchId);

    void RegisterChannel(const NotificationChannel& channel) override { channels_.insert(channel.id); }
    void Send(const LocalNotification& notification) override;
    NotificationStatus Status(int id) const override;
    void CancelScheduled(int id) override;
    void CancelAllScheduled() override;
    std::optional<int> LaunchNotificationId() const override { return launchId_; }

    /// By id, with fire times in UTC.
    const std::map<int, LocalNotification>& Scheduled() const { return scheduled_; }

private:
    void Load();
    void Store() const;
    void DeliverDue();

    std::filesystem::path file_;
    std::optional<int> launchId_;
    std::set<std::string> channels_;
    std::map<int, LocalNotification> scheduled_;
    std::set<int> delivered_;
};

}  // namespace strivix::platform

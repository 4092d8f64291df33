/*
 * Keeps the scheduled reminders in memory and writes them to a file after each change. The
 * constructor loads that file and then has DeliverDue run in every Answers phase, where reminders
 * whose time has come move from scheduled_ to delivered_ and are announced. Fire times are held in
 * UTC throughout, since they are compared with UtcNow. Channels and delivered ids are not written,
 * so channels have to be registered in each run before Send.
 */
#include "platform/desktop/stored_notifications.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/json/record.h"
#include "engine/scene/world.h"

namespace strivix::platform {
namespace {

// What the file holds of a reminder. Icons, text style and cancelOnTap are not among it, so after
// a restart they have their defaults.
struct StoredEntry {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string fireTime;  // ISO 8601
    ENGINE_RECORD(id, channelId, title, text, fireTime)
};

// Turns the engine's Answers phase into an event, to which an object that is not a system itself
// can subscribe.
struct AnswerPhase final : engine::System {
    void Run(engine::Phase phase) override {
        if (phase == engine::Phase::Answers) onFrame.Raise();
    }

    engine::Event<> onFrame;
};

}  // namespace

StoredNotifications::StoredNotifications(std::filesystem::path file, std::optional<int> launchId)
    : file_(std::move(file)), launchId_(launchId) {
    Load();
    engine::World::Use<AnswerPhase>().onFrame.Add(this, &StoredNotifications::DeliverDue);
}

void StoredNotifications::Send(const LocalNotification& notification) {
    if (!channels_.contains(notification.channelId)) {
        return engine::LogWarning("Notification {} is on a channel that is not registered.", notification.id);
    }
    LocalNotification& entry = scheduled_[notification.id] = notification;
    entry.fireTime = notification.fireTime.ToUniversalTime();
    // An id sent again starts over. If its old delivery stayed here, cancelling the new reminder
    // would make Status answer Delivered instead of Unknown.
    delivered_.erase(notification.id);
    Store();
}

NotificationStatus StoredNotifications::Status(int id) const {
    if (scheduled_.contains(id)) return NotificationStatus::Scheduled;
    return delivered_.contains(id) ? NotificationStatus::Delivered : NotificationStatus::Unknown;
}

void StoredNotifications::CancelScheduled(int id) {
    // The file is written only if something was removed, so cancelling an unknown id costs no
    // write.
    if (scheduled_.erase(id) > 0) Store();
}

void StoredNotifications::CancelAllScheduled() {
    if (!std::exchange(scheduled_, {}).empty()) Store();
}

void StoredNotifications::DeliverDue() {
    // The due reminders are copied out first, because CancelScheduled erases from the map that
    // this loop walks.
    std::vector<LocalNotification> due;
    for (const auto& [id, notification] : scheduled_) {
        if (notification.fireTime <= engine::DateTime::UtcNow()) due.push_back(notification);
    }
    for (const LocalNotification& notification : due) {
        CancelScheduled(notification.id);
        delivered_.insert(notification.id);
    }
    // Handlers run once all the books are in order. Were they called in the loop above, a handler
    // that sent a later due id again would have its new reminder cancelled by the next turn.
    for (const LocalNotification& notification : due) onDelivered.Raise(notification);
}

// What fell due while the game was closed counts as delivered then.
void StoredNotifications::Load() {
    // A file that is missing or does not parse gives an empty schedule.
    const auto entries = engine::FromJsonText<std::vector<StoredEntry>>(engine::ReadFile(file_).value_or(""));
    for (const StoredEntry& entry : entries.value_or(std::vector<StoredEntry>())) {
        const auto fireTime = engine::DateTime::ParseIso(entry.fireTime);
        // A time that cannot be read is treated like one that has passed. Neither kind raises
        // onDelivered.
        if (!fireTime || *fireTime <= engine::DateTime::UtcNow()) {
            delivered_.insert(entry.id);
            continue;
        }
        scheduled_[entry.id] = {.id = entry.id,
                                .channelId = entry.channelId,
                                .title = entry.title,
                                .text = entry.text,
                                .fireTime = *fireTime};
    }
}

// Writes the whole schedule each time. A failure only logs, and the reminders stay scheduled in
// memory.
void StoredNotifications::Store() const {
    std::vector<StoredEntry> entries;
    for (const auto& [id, each] : scheduled_) {
        entries.push_back({id, each.channelId, each.title, each.text, each.fireTime.ToIso()});
    }
    if (!engine::WriteFile(file_, engine::ToJsonText(entries), engine::Durability::Cached)) {
        engine::LogWarning("The schedule of notifications could not be stored.");
    }
}

}  // namespace strivix::platform

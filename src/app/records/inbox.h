#pragma once

#include "app/records/reward.h"

namespace strivix {

ENGINE_ENUM(NotificationType, INFO, COUPON, GIFT)

/// A message for the inbox of a group of players.
struct NotificationMessage {
    int messageId = 0;
    std::string messageTitle;  ///< A text key, as is `message`.
    std::string message;
    int validity = 0;
    bool isActive = false;
    std::string visibleDate;  ///< UTC; empty shows it at once.
    std::string validTill;    ///< UTC.
    NotificationType notificationType = NotificationType::INFO;
    bool isClaimed = false;
    std::string notificationImageKey;
    std::vector<std::string> segmentsIDs;  ///< It goes to the members of any of these...
    std::vector<std::string> titleIDs;     ///< ...and to these players.
    RewardList messageReward;
    std::string countryCode;  ///< Empty: everywhere.
    ENGINE_RECORD(messageId, messageTitle, message, validity, isActive, visibleDate, validTill, notificationType,
                  isClaimed, notificationImageKey, segmentsIDs, titleIDs, messageReward, countryCode)

    int MessageId() const { return messageId; }
    const std::string& Message() const { return message; }
    int Validity() const { return validity; }
    bool IsActive() const { return isActive; }
    const std::string& MessageTitle() const { return messageTitle; }
    const std::string& VisibleDate() const { return visibleDate; }
    const std::string& ValidTill() const { return validTill; }
    bool IsClaimed() const { return isClaimed; }
    const std::string& NotificationImageKey() const { return notificationImageKey; }
    const std::vector<std::string>& SegmentsIDs() const { return segmentsIDs; }
    const std::vector<std::string>& TitleIDs() const { return titleIDs; }
    const RewardList& MessageRewards() const { return messageReward; }
    const std::string& CountryCode() const { return countryCode; }
};

/// Title data "notification_messages".
struct NotificationMessageData {
    std::vector<Shared<NotificationMessage>> currentMessageList;
    std::string createdOn;
    std::string updatedOn;
    ENGINE_RECORD(currentMessageList, createdOn, updatedOn)

    const std::vector<Shared<NotificationMessage>>& CurrentMessageList() const { return currentMessageList; }
    const std::string& CreatedOn() const { return createdOn; }
    const std::string& UpdatedOn() const { return updatedOn; }
};

/// A message from customer support to one player.
struct InboxSupportData {
    int messageId = 0;
    std::string messageTitle;  ///< A text key, as is `message`.
    std::string message;
    NotificationType notificationType = NotificationType::INFO;
    std::string notificationImageKey;
    RewardList messageReward;
    ENGINE_RECORD(messageId, messageTitle, message, notificationType, notificationImageKey, messageReward)
};

/// User data "userSupportData", which the game only reads.
struct UserSupportData {
    std::vector<Shared<InboxSupportData>> inboxes;
    ENGINE_RECORD(inboxes)
};

}  // namespace strivix

#pragma once

#include "app/records/inbox.h"

namespace strivix {

class IControllerManager;

/// A message of either kind, with its texts translated.
struct InboxMessage {
    int messageId = 0;
    NotificationType type = NotificationType::INFO;
    std::string title;
    std::string text;
    std::string validTill;  ///< Empty: it does not expire.
    Picture image;
    RewardList rewards;
};

/// One row of the inbox. Its button opens the message, and confirming that reads or claims it.
class InboxItem final : public Component {
public:
    void SetData(IControllerManager* controllerManager, InboxMessage message, bool readStatus);

    void Describe(Description& description) override;

private:
    void SetRead(bool status);
    void ShowExpiry();
    void OnClickMarkAsReadButton();
    void OnConfirmed();
    void GiveReward();

    Ref<Image> item;
    Ref<Label> titleText, packText, expireDate;
    Ref<Button> markAsReadButton;
    Ref<Object> Tick;
    Color unreadColor, readColor;  ///< Of the button.

    IControllerManager* controllerManager = nullptr;
    InboxMessage message;
};

}  // namespace strivix

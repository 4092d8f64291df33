/*
 * Shows one message and takes it from unread to read or claimed. SetData fills the row; a press
 * opens the text in a popup, and only its confirmation reaches OnConfirmed. From there a plain
 * message is marked through the dashboard controller, while a gift goes to GiveReward. SetRead
 * keeps colour, caption, button and tick in step.
 */
#include "menus/inbox/inbox_item.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/strivix_player.h"
#include "app/ui/alert_view.h"
#include "app/utilities/date_rules.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "liveops/claims.h"
#include "menus/i_dashboard_controller.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/analytics/analytics_event.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr char kRewardSource[] = "Inbox";

// An unread INFO message gives "mark.as.read" and a claimed gift "claimed"; these are keys that
// SetRead translates.
std::string_view CaptionKey(NotificationType type, bool isRead) {
    if (type == NotificationType::INFO) return isRead ? "read" : "mark.as.read";
    return isRead ? "claimed" : "claim";
}

}  // namespace

ENGINE_COMPONENT(InboxItem);

void InboxItem::Describe(Description& description) {
    ENGINE_FIELDS(description, item, titleText, packText, expireDate, markAsReadButton, Tick, unreadColor, readColor);
}

void InboxItem::SetData(IControllerManager* controllerManager, InboxMessage message, bool readStatus) {
    this->controllerManager = controllerManager;
    // The parameter hides the member and is empty-handed after the move, so the lines below read
    // this->message.
    this->message = std::move(message);
    titleText->SetText(this->message.title);
    packText->SetText(this->message.text);
    if (this->message.image) item->SetPicture(this->message.image);
    ShowExpiry();
    SetRead(readStatus);
    markAsReadButton->SetOnClick({this, &InboxItem::OnClickMarkAsReadButton});
}

void InboxItem::ShowExpiry() {
    expireDate->Self()->SetActive(!message.validTill.empty());
    // The label is hidden by now, and an empty text is no date to convert.
    if (message.validTill.empty()) return;
    const DateTime date = GeneralUtilities::ConvertToDateTime(message.validTill);
    expireDate->SetText(fmt::format("{} {}", Translate("valid.till"), date.ToString("dd-MM-yyyy")));
}

void InboxItem::SetRead(bool status) {
    const Ref<Object> button = markAsReadButton->Self();
    button->Get<Image>()->SetColor(status ? readColor : unreadColor);
    button->GetInChildren<Label>()->SetText(Translate(CaptionKey(message.type, status)));
    // A read INFO message can be opened again, but a claimed gift cannot be pressed a second time.
    markAsReadButton->SetInteractable(!status || message.type == NotificationType::INFO);
    Tick->SetActive(status);
}

void InboxItem::OnClickMarkAsReadButton() {
    AlertView::ShowPopupWithOneOption(message.title, message.text, {this, &InboxItem::OnConfirmed});
    // Logged on opening, before the player confirms, so reading a message again logs it again.
    controllerManager->getAnalyticsDataController()->LogInboxMessage(
        AnalyticsEvent::InboxMessageRead, std::string(EnumName(message.type)), message.messageId);
}

void InboxItem::OnConfirmed() {
    if (message.type == NotificationType::GIFT) return GiveReward();
    SetRead(true);
    controllerManager->getDashboardController()->SetNotificationStatus(message.messageId);
}

/// One save both marks the gift as claimed and makes its rewards due.
void InboxItem::GiveReward() {
    const Ref<IPlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider();
    // False means that nothing was newly marked: the row is shown as claimed and no reward is
    // paid. This keeps a gift from being paid twice.
    if (!provider->GetPlayerDataFromCache()->gameData->SetReadMessage(message.messageId)) return SetRead(true);

    const Action showClaimed{this, [this] { SetRead(true); }};
    const CalendarPrize gift(controllerManager, message.rewards);
    // Without a chest, PayClaim takes over the rewards and gets showClaimed to update the row.
    if (!gift.HasChest()) return PayClaim(controllerManager, message.rewards, kRewardSource, showClaimed);
    gift.OpenChests(kRewardSource);
    // The save comes after both the mark and the chests, so it carries the two together.
    provider->SetPlayerData();
    showClaimed();
}

}  // namespace strivix

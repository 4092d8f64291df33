/*
 * Fills the inbox with one row per message and clears it again on closing. InitializeView builds
 * the list before it activates the panel, Messages merges two sources into one record type, and
 * BuildList turns the records into rows. The read state comes from the dashboard controller, which
 * is also told to update its inbox button when the player goes back.
 */
#include "menus/inbox/inbox.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/utilities/list_helpers.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "menus/i_dashboard_controller.h"
#include "menus/inbox/inbox_item.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

ENGINE_COMPONENT(Inbox);

void Inbox::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, backButton, container, inboxPrefab, emptyNotice);
}

void Inbox::InitializeView(IControllerManager* controllerManager, Action onInitialized) {
    // Rows left from an earlier opening would otherwise stand above the new ones.
    container->DestroyChildren();
    initializeView(Self()->Get<CanvasGroup>(), controllerManager, AnimationType::FADE, Ease::OutQuad, Ease::InQuad,
                   kFadeSeconds);
    // Must be set before ActivateView, as OnActivated calls it.
    OnInitialized = std::move(onInitialized);
    BuildList();
    backButton->SetOnClick({this, &Inbox::OnclickBack});
    ActivateView();
}

std::vector<InboxMessage> Inbox::Messages() const {
    const Ref<IDashboardController> dashboard = controllerManager->getDashboardController();
    std::vector<InboxMessage> messages;
    // Generic, because the two sources hold different record types with the same field names.
    const auto add = [&](const auto& record, const std::string& validTill) {
        messages.push_back({.messageId = record.messageId,
                            .type = record.notificationType,
                            .title = Translate(record.messageTitle),
                            .text = Translate(record.message),
                            .validTill = validTill,
                            .image = dashboard->GetNotificationImage(record.notificationImageKey),
                            .rewards = record.messageReward});
    };
    // Support messages get an empty validTill, so their rows show no expiry date.
    for (const auto& record : controllerManager->getPlayfabDataProvider()->GetInboxesSupportData()) add(*record, {});
    for (const auto& record : dashboard->GetDeliveredMessages()) add(*record, record->validTill);
    return messages;
}

void Inbox::BuildList() {
    // Fetched once for the whole list; a row starts as read if its messageId is in here.
    const std::vector<int> read = controllerManager->getDashboardController()->GetPlayersReadMessages();
    const std::vector<InboxMessage> messages = Messages();
    for (const InboxMessage& message : messages) {
        Instantiate<InboxItem>(inboxPrefab, container)
            ->SetData(controllerManager, message, Contains(read, message.messageId));
    }
    // Read messages count too, so the notice appears only when there are no rows.
    emptyNotice->SetActive(messages.empty());
}

void Inbox::OnActivated() {
    UIBasePanel::OnActivated();
    OnInitialized();
}

void Inbox::OnclickBack() {
    DeactivateView();
    // Messages may have been read while the inbox was open, so the button in the main menu can be
    // out of date.
    controllerManager->getDashboardController()->UpdateAlertInboxButton();
}

void Inbox::OnDeactivated() {
    UIBasePanel::OnDeactivated();
    LogDashboard();
    container->DestroyChildren();
}

}  // namespace strivix

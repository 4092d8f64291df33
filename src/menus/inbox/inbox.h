#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

struct InboxMessage;

/// Messages and gifts, over the main menu: first those from support, then those for everyone like this player.
class Inbox final : public UIBasePanel {
public:
    /// `onInitialized` runs once the screen has opened.
    void InitializeView(IControllerManager* controllerManager, Action onInitialized);

    void OnActivated() override;
    void OnDeactivated() override;
    void Describe(Description& description) override;

private:
    std::vector<InboxMessage> Messages() const;
    void BuildList();
    void OnclickBack();

    Ref<Button> backButton;
    Ref<Object> container;
    Template inboxPrefab;
    Ref<Object> emptyNotice;

    Action OnInitialized;
};

}  // namespace strivix

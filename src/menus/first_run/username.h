#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

/// The screen on which the player chooses a name.
class Username final : public UIBasePanel {
public:
    /// With `shouldShowCancel` it edits the current name and returns to the profile. Otherwise it proposes one, and
    /// the road goes on to the club or the main menu.
    void InitializeView(Ref<CanvasGroup> canvasGroup, IControllerManager* controllerManager, bool shouldShowCancel);

    void OnActivated() override;
    void OnDeactivated() override;
    void Describe(Description& description) override;

private:
    void OnValueChanged();
    /// Its sprite and the caption's alpha.
    void SetConfirmLook(bool usable);
    Ref<Label> Caption() const;
    void OnclickConfirm();
    void OnclickCancel() { DeactivateView(); }
    void OpenTeams();

    Ref<TextField> username;
    Ref<Button> cancelButton;
    Ref<Button> confirmButton;
    Picture enabledSprite, disabledSprite;
    Color textColor;  ///< Of the confirm button's caption, when a name may be confirmed.
    Color faceColor;  ///< Of the confirm button, likewise.
    bool hasTakenColors = false;
    bool shouldShowCancel = false;
};

}  // namespace strivix

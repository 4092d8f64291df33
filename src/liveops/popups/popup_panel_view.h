/*
 * Declares the view of one promotional popup that can take three forms: an offer, a tappable
 * picture or a banner with a button. Each form has its own container, widgets and fill method,
 * while the record and the countdown routine belong to the view as a whole. The record comes in
 * through InitializeView, together with the canvas group and the controller manager.
 */
#pragma once

#include "app/records/popup_panel_data.h"
#include "liveops/popups/i_popup_panel_controller.h"
#include "menus/common/base_menu_view.h"

namespace strivix {

// Only named inside a Ref here, so the declaration is enough; code that calls it needs the full
// type.
class ImageLocalization;

/// A promotional popup over the main menu: an offer of items, a picture to tap, or a banner with a button.
class PopupPanelView final : public BaseMenuView {
public:
    void InitializeView(Ref<CanvasGroup> view, IControllerManager* controllerManager,
                        Shared<PopupPanelData> popupPanelData);

    // For the items of an offer.
    void ClickPurchaseLootBoxInStore(const std::string& lootBoxId);
    void ClickPurchaseStarInHub(const std::string& starId);

    void Describe(Description& description) override;

private:
    void OnBackPressed() override;
    /// False if it is closing already.
    bool Close();

    Picture RemoteImage(const std::string& key) const;
    void SetData();
    void FillOffer();
    void FillClickableImage();
    void FillBanner();
    Routine PopupTimerCountDown();
    void OnClickableImageClicked();
    void OnButtonTypeButtonClicked();
    // The layout is an argument, so one method can serve more than one form.
    void FollowLink(IPopupPanelController::PopupPanelType layout);

    Ref<Object> _offerContainer, _offerItemsContainer, _offerTimerContainer;
    Ref<Image> _offerBackground;
    Ref<Label> _offerTimerText, _offerDescriptionText;
    Template _offerPopupPanelItemPrefab;

    Ref<Object> _clickableImageContainer;
    Ref<Image> _clickableImageBackground, _clickableImage;
    Ref<Button> _clickableImageButton;
    Ref<ImageLocalization> _imageLocalization;

    Ref<Object> _buttonTypeContainer;
    Ref<Image> _buttonTypeBackground, _buttonTypeImage;
    Ref<Image> _buttonTypeDescriptionImageBackground, _buttonTypeButtonImageBackground;
    Ref<Button> _buttonTypeButton;
    Ref<Label> _buttonTypeDescriptionText, _buttonTypeButtonText;
    Color _buttonTypeDescriptionTextInitialColor, _buttonTypeDescriptionImageBackgroundInitialColor;
    Color _buttonTypeButtonTextInitialColor, _buttonTypeButtonImageBackgroundInitialColor;

    Shared<PopupPanelData> _popupPanelData;
    // Keeping the handle lets the countdown be stopped from outside the routine.
    Routine _timerCountDown;
};

}  // namespace strivix

#pragma once

#include "app/common.h"
#include "economy/club/star_helpers.h"

namespace strivix {

class StarContractView;

/// Offers coins for a bench star.
class SellStarPopup : public Component {
public:
    /// The star has been paid for, and must leave the club.
    static inline Event<int /*starId*/> OnDeleteSelected;
    /// It pops in, and it has closed and left the screen, after a sale or without one.
    static inline Event<> OnOpened;
    static inline Event<> OnClosed;

    /// Fills it and pops it in.
    void Init(IControllerManager* controllerManager, Shared<StarPlayerData> starPlayerData);

    void Describe(Description& description) override;

private:
    void OnSellClicked();
    void OnCloseBtn();

    Ref<Image> starImg;
    Ref<Label> starNameText;
    Ref<StarContractView> starContractView;
    Ref<Image> coinImg;
    Ref<Label> coinValueText;
    Ref<Button> sellBtn, closeBtn;
    Ref<CanvasGroup> parentCanvasGroup;  ///< The backdrop.
    Ref<CanvasGroup> box;

    IControllerManager* controllerManager = nullptr;
    Shared<StarPlayerData> playerData;  ///< Empty once it has begun to close.
};

}  // namespace strivix

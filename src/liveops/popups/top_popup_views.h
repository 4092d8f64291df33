/*
 * Declares the kinds of banner on top of TopPopupBase. Those of the menus share a layer that wires
 * the button and leaves just the contents to each subclass, while the in-game one derives from the
 * base directly.
 */
#pragma once

#include "liveops/popups/top_popup_base.h"

namespace strivix {

/// A banner of the menus, whose button leads to the screen that it speaks of.
class TopPopupWithButton : public TopPopupBase {
public:
    // Final, so that each menu banner keeps the same order of wiring, filling and showing.
    void SetData(IControllerManager* controllerManager, Action onButtonPopupClicked, Action callBack) final;
    void Hide(Action callBack) final;
    void Describe(Description& description) override;

protected:
    // Called once by SetData, after the controllers are stored and before the slide starts. It may
    // leave widgets untouched when data is lacking.
    virtual void Fill() = 0;

    Ref<Label> messageTxt;
    Ref<Label> buttonTxt;
    Ref<Button> button;
};

class TopPopupSingleContractTermination final : public TopPopupWithButton {
public:
    void Describe(Description& description) override;

private:
    void Fill() override;

    Ref<Object> contractsContainer;  ///< Its children are marks, one for each match of the contract.
    Ref<Image> playerImage;
    Ref<Image> playerBackgroundImage;
    Ref<Image> badgeImage;
};

class TopPopupMultipleContractTermination final : public TopPopupWithButton {
    void Fill() override;
};

class TopPopupSingleMissionCompleted final : public TopPopupWithButton {
public:
    void Describe(Description& description) override;

private:
    void Fill() override;

    Ref<Label> titleTxt;
};

class TopPopupMultipleMissionCompleted final : public TopPopupWithButton {
    void Fill() override;
};

// Having no button, it overrides SetData itself and must call Show there.
class TopPopupInGameMissionCompleted final : public TopPopupBase {
public:
    void SetData(IControllerManager* controllerManager, Action onButtonPopupClicked, Action callBack) override;
    void Describe(Description& description) override;

private:
    Ref<Label> _titleTxt;
    Ref<Label> _messageTxt;
};

}  // namespace strivix

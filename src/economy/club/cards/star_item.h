#pragma once

#include "app/common.h"
#include "economy/club/star_helpers.h"

namespace strivix {

class StarContractView;

/// A star on the bench. It only reports what the player does, with the star's id; the club screen acts on it.
class StarItem : public Component {
public:
    /// With kNoStar when a card is switched off.
    static inline Event<int> OnStarItemSelected;
    static inline Event<int> OnInfoPlayerSelected;
    static inline Event<int> OnDeleteSelected;
    static inline Event<int> OnExchangeSelected;
    static inline Event<int> OnSellStar;
    static inline Event<> OnAddPlayer;

    /// Leaves the card switched off.
    void Init(IControllerManager* controllerManager, const StarPlayerData& star);
    void ShowExchangeButton();
    /// Switches the card off.
    void ResetCanvas();

    int StarID() const { return starId; }

    void Describe(Description& description) override;

private:
    void OnCreate() override;

    void ShowTraits(const StarPlayerData& star);
    void OnClick(bool isOn);
    void OnInfoClicked();
    void OnExchangeClicked() { OnExchangeSelected.Raise(starId); }
    void OnSellStarClicked() { OnSellStar.Raise(starId); }
    void OnDeleteClicked();
    void OnAddPlayerClick() { OnAddPlayer.Raise(); }

    Ref<Image> starImage;
    Ref<Label> starNameText;
    Ref<Button> infoBtn, exchangeBtn, sellStarBtn;
    Ref<Label> infoText, sellText, teamUpText, matchesLeftText;
    Ref<StarContractView> _starContractView;
    std::vector<Ref<Object>> rarities;  ///< By Rarity.
    Ref<Image> performance;
    Picture performanceDash, performanceShoot, performanceSpeed;
    Ref<Toggle> toggle;  ///< It also colours the card, and shows its other buttons.

    IControllerManager* _controllerManager = nullptr;
    int starId = kNoStar;
};

}  // namespace strivix

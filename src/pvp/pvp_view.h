/*
 * Declares a panel whose opening is spread over a frame, with the handle of that opening and a
 * return screen shared by all instances.
 */
#pragma once

#include "app/ui/ui_base_panel.h"
#include "pvp/i_pvp_controller.h"

namespace strivix {

/// The panel that the online menu replaced. No scene has it.
class PvpView final : public UIBasePanel {
public:
    using NextScreen = PvpNextScreen;

    // Static, so it holds the screen given to the latest InitializeView, whichever instance
    // received it.
    static inline NextScreen backScreen = NextScreen::DASHBOARD;

    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager, NextScreen nextScreen);
    void OnActivated() override;
    void Describe(Description& description) override;

private:
    // Static and given a Ref, so that after its wait it can test whether the panel still exists.
    static Routine Open(Ref<PvpView> view);

    // Its layout, which no code reads.
    Ref<Button> findPlayerButton, refreshbutton, knowMoreButton;
    Ref<Label> SeRemaining, seasonNameText, newRewardsText, daysRemaining;
    Ref<Object> playersRankContainer, champion, playerRank, seasonPlayer;
    Ref<Image> seasonBg;
    Ref<Label> winCounts, drawCounts, lossCounts;
    Ref<Label> sprintPower, dashPower, shootPower;
    Ref<Image> sprintFill, dashFill, shootFill;
    Ref<Label> rank, div, subChampionLevel, playerPoints;
    Ref<Image> teamImage;
    Ref<Object> gems, coins, dynamicCurrency, common, rare, epic, legend;
    Ref<Label> gemsCount, coinsCount, dynamicCurrencyCount, commonCount, rareCount, epicCount, legendCount;
    // The parameter of the same name in InitializeView hides this field; its value goes to
    // backScreen.
    NextScreen nextScreen = NextScreen::NONE;
    NextScreen preScreen = NextScreen::NONE;

    Routine opening;
};

}  // namespace strivix

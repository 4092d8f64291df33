/*
 * Holds the state of the season rewards screen and of its division tabs. The screen keeps lists of
 * tabs and rows, where a tab's index is its division and a row's index is its step, and a click
 * passes through OnDivisionButtonClick to Show. A tab only draws itself as selected or not; the
 * screen decides which one is.
 */
#pragma once

#include "pvp/season/season_screen.h"

namespace strivix {

class SeasonRewardsItem;

/// The tab of one division.
class SeasonRewardsButton final : public Component {
public:
    void Init(const Picture& nonSelectedSprite, const Picture& selectedSprite, const Picture& divisionSprite,
              const std::string& divisionName, Action onClick);
    void Select();
    void Deselect();

    void Describe(Description& description) override;

private:
    Ref<Image> _buttonImage, _divisionImage;
    Ref<Label> _divisionNameText;
    Color selectedColor{1, 1, 1, 1};
    // Yellow, about (1, 0.92, 0.02) on a scale from 0 to 1.
    Color unselectedColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    Picture _nonSelectedSprite, _selectedSprite;
};

/// An older layout of the rewards, with no behaviour of its own.
class SeasonRewards final : public Component {
public:
    void Describe(Description& description) override;

private:
    Ref<Object> championContainer, championItem, howToPlayButton, divisionContainer, division, tapToContinueButton;
};

/// What each step of each division pays at the end of the season.
class SeasonRewardsScreen final : public SeasonScreen {
public:
    static void Open(int currentDivision, int currentSubdivision, Callback<int> callback = {});

    void Describe(Description& description) override;

private:
    void InitSeasonButtons();
    void OnDivisionButtonClick(int division);
    void Show(int division);

    Template _divisionButtonPrefab;
    Ref<Object> _divisionButtonContent;
    Picture _nonselectedButtonSprite, _selectedButtonSprite;
    Template _seasonRewardPrefab;
    Ref<Object> _rewardContent;

    std::vector<Ref<SeasonRewardsButton>> _seasonRewardsButtons;
    // Grows to the largest number of steps shown so far; spare rows are hidden, not destroyed.
    std::vector<Ref<SeasonRewardsItem>> _seasonRewardsItems;
    // Is -1 until the first tab is chosen, so that the first choice never counts as a repeat.
    int _selectedSeasonRewardButtonIndex = -1;
    // Kept as given to Open, without clamping.
    int _currentDivisionIndex = 0;
    int _currentSubdivisionIndex = 0;
};

}  // namespace strivix

#pragma once

#include "pvp/season/season_screen.h"

namespace strivix {

/// The tab of one division.
class SeasonRewardsButton final : public Component {
public:
    void Init(const Picture& divisionSprite, const std::string& divisionName, Action onClick);
    void SetSelected(bool selected);

    void Describe(Description& description) override;

private:
    Ref<Image> _divisionImage;
    Ref<Label> _divisionNameText;
    Ref<Object> _selectedBackground;
    Color selectedColor, unselectedColor;
};

/// What each step of each division pays at the end of the season.
class SeasonRewardsScreen final : public SeasonScreen {
public:
    static void Open(int currentDivision, int currentSubdivision, Action callback = {});

    void Describe(Description& description) override;

private:
    void InitSeasonButtons();
    void OnDivisionButtonClick(int division);
    void Show(int division);

    Template _divisionButtonPrefab, _seasonRewardPrefab;
    Ref<Object> _divisionButtonContent, _rewardContent;

    std::vector<Ref<SeasonRewardsButton>> _seasonRewardsButtons;
    int _selectedSeasonRewardButtonIndex = -1;
    int _currentDivisionIndex = 0;
    int _currentSubdivisionIndex = 0;
};

}  // namespace strivix

/*
 * Shows the season's rewards as one tab per division and a list of rows for the steps of the
 * chosen one. Open checks that there is a season with divisions, stores the player's place and
 * builds the tabs, which ends by selecting a division as a click would. A click on another tab
 * moves the highlight and calls Show, which refills the rows. Tabs are made once, while rows are
 * made on demand and reused from one division to the next.
 */
#include "pvp/season/season_rewards_screen.h"

#include "app/ui/ui_helper.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match_ui/audio/audio_keys.h"
#include "pvp/menu/pop_in.h"
#include "pvp/pvp_utils.h"
#include "pvp/season/season_rewards_item.h"

namespace strivix {
namespace {

// Seconds.
constexpr float kPop = 0.25f;
constexpr float kStagger = 0.05f;
constexpr float kBeforeRows = 0.1f;

}  // namespace

ENGINE_COMPONENT(SeasonRewards);
ENGINE_COMPONENT(SeasonRewardsButton);

void SeasonRewards::Describe(Description& description) {
    ENGINE_FIELDS(description, championContainer, championItem, howToPlayButton, divisionContainer, division,
                  tapToContinueButton);
}
ENGINE_COMPONENT(SeasonRewardsScreen);

void SeasonRewardsButton::Describe(Description& description) {
    ENGINE_FIELDS(description, _buttonImage, _divisionImage, _divisionNameText, selectedColor, unselectedColor);
}

void SeasonRewardsButton::Init(const Picture& nonSelectedSprite, const Picture& selectedSprite,
                               const Picture& divisionSprite, const std::string& divisionName, Action onClick) {
    _nonSelectedSprite = nonSelectedSprite;
    _selectedSprite = selectedSprite;
    // Needs the non-selected sprite stored above, since it applies it at once.
    Deselect();
    _divisionImage->SetPicture(divisionSprite);
    _divisionNameText->SetText(divisionName);
    Self()->Get<Button>()->SetOnClick(std::move(onClick));
    Self()->SetName(divisionName + " Button");
}

void SeasonRewardsButton::Select() {
    _buttonImage->SetPicture(_selectedSprite);
    _divisionNameText->SetColor(selectedColor);
}

void SeasonRewardsButton::Deselect() {
    _buttonImage->SetPicture(_nonSelectedSprite);
    _divisionNameText->SetColor(unselectedColor);
}

void SeasonRewardsScreen::Describe(Description& description) {
    SeasonScreen::Describe(description);
    ENGINE_FIELDS(description, _divisionButtonPrefab, _divisionButtonContent, _nonselectedButtonSprite,
                  _selectedButtonSprite, _seasonRewardPrefab, _rewardContent);
}

void SeasonRewardsScreen::Open(int currentDivision, int currentSubdivision, Callback<int> callback) {
    const Shared<PvPSeasonData> season = PVPUtils::GetPvPSeasonData();
    if (!season || season->divisions.empty()) return;
    const auto screen = Create<SeasonRewardsScreen>("SeasonRewardsScreen", std::move(callback));
    if (!screen) return;
    // The place must be stored before the tabs are built, because building them opens a division
    // and marks the current row.
    screen->_currentDivisionIndex = currentDivision;
    screen->_currentSubdivisionIndex = currentSubdivision;
    screen->InitSeasonButtons();
    UIHelper::PlaySound(AudioSoundKey::MenuClick);
}

void SeasonRewardsScreen::InitSeasonButtons() {
    for (int division = 0; division < std::ssize(PVPUtils::GetPvPSeasonData()->divisions); ++division) {
        const auto tab = Instantiate<SeasonRewardsButton>(_divisionButtonPrefab, _divisionButtonContent);
        tab->Init(_nonselectedButtonSprite, _selectedButtonSprite, PVPUtils::GetDivisionSprite(division, true),
                  PVPUtils::GetDivisionName(division), {this, [this, division] { OnDivisionButtonClick(division); }});
        PopIn(tab->Self(), kPop).SetDelay(static_cast<float>(division) * kStagger);
        _seasonRewardsButtons.push_back(tab);
    }
    // Only the choice of tab is clamped. Show compares with the stored number, so a division
    // outside the ladder marks no row as current.
    OnDivisionButtonClick(PVPUtils::getClampedDivisionID(_currentDivisionIndex));
}

void SeasonRewardsScreen::OnDivisionButtonClick(int division) {
    // A click on the open tab changes nothing, so its rows do not pop in again.
    if (division == _selectedSeasonRewardButtonIndex) return;
    if (_selectedSeasonRewardButtonIndex >= 0 && _selectedSeasonRewardButtonIndex < std::ssize(_seasonRewardsButtons))
        _seasonRewardsButtons[_selectedSeasonRewardButtonIndex]->Deselect();
    _selectedSeasonRewardButtonIndex = division;
    _seasonRewardsButtons[division]->Select();
    Show(division);
    UIHelper::PlaySound(AudioSoundKey::MenuClick);
}

void SeasonRewardsScreen::Show(int division) {
    // Rows beyond the new division's last step must not stay visible: going from five steps to
    // three leaves rows 3 and 4 hidden.
    for (const Ref<SeasonRewardsItem>& row : _seasonRewardsItems) row->Self()->SetActive(false);
    for (int step = 0; step < std::ssize(PVPUtils::GetPvPSeasonData()->divisions[division].subDivisions); ++step) {
        // Steps rise by one, so the list is at most one row short and the new row lands at index
        // step.
        if (step == std::ssize(_seasonRewardsItems))
            _seasonRewardsItems.push_back(Instantiate<SeasonRewardsItem>(_seasonRewardPrefab, _rewardContent));
        const Ref<SeasonRewardsItem>& row = _seasonRewardsItems[step];
        // Undoes the hiding above for a reused row; InitEx may hide it again when the step has no
        // rewards.
        row->Self()->SetActive(true);
        const bool isCurrent = division == _currentDivisionIndex && step == _currentSubdivisionIndex;
        row->InitEx(isCurrent, division, step);
        PopIn(row->Self(), kPop).SetDelay(kBeforeRows + static_cast<float>(step) * kStagger);
    }
}

}  // namespace strivix

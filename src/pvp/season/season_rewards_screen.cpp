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

ENGINE_COMPONENT(SeasonRewardsButton);
ENGINE_COMPONENT(SeasonRewardsScreen);

void SeasonRewardsButton::Describe(Description& description) {
    ENGINE_FIELDS(description, _divisionImage, _divisionNameText, _selectedBackground, selectedColor, unselectedColor);
}

void SeasonRewardsButton::Init(const Picture& divisionSprite, const std::string& divisionName, Action onClick) {
    Self()->SetName(divisionName + " Button");
    Self()->Get<Button>()->SetOnClick(std::move(onClick));
    _divisionImage->SetPicture(divisionSprite);
    _divisionNameText->SetText(divisionName);
    SetSelected(false);
}

void SeasonRewardsButton::SetSelected(bool selected) {
    _selectedBackground->SetActive(selected);
    _divisionNameText->SetColor(selected ? selectedColor : unselectedColor);
}

void SeasonRewardsScreen::Describe(Description& description) {
    SeasonScreen::Describe(description);
    ENGINE_FIELDS(description, _divisionButtonPrefab, _seasonRewardPrefab, _divisionButtonContent, _rewardContent);
}

void SeasonRewardsScreen::Open(int currentDivision, int currentSubdivision, Action callback) {
    const Shared<PvPSeasonData> season = PVPUtils::GetPvPSeasonData();
    if (!season || season->divisions.empty()) return;
    const auto screen = Create<SeasonRewardsScreen>("SeasonRewardsScreen", std::move(callback));
    if (!screen) return;
    screen->_currentDivisionIndex = currentDivision;
    screen->_currentSubdivisionIndex = currentSubdivision;
    screen->InitSeasonButtons();
}

void SeasonRewardsScreen::InitSeasonButtons() {
    for (int division = 0; division < std::ssize(PVPUtils::GetPvPSeasonData()->divisions); ++division) {
        const auto tab = Instantiate<SeasonRewardsButton>(_divisionButtonPrefab, _divisionButtonContent);
        tab->Init(PVPUtils::GetDivisionSprite(division, true), PVPUtils::GetDivisionName(division),
                  {this, [this, division] { OnDivisionButtonClick(division); }});
        PopIn(tab->Self(), kPop).SetDelay(static_cast<float>(division) * kStagger);
        _seasonRewardsButtons.push_back(tab);
    }
    OnDivisionButtonClick(PVPUtils::getClampedDivisionID(_currentDivisionIndex));
}

void SeasonRewardsScreen::OnDivisionButtonClick(int division) {
    if (std::exchange(_selectedSeasonRewardButtonIndex, division) == division) return;
    for (int i = 0; i < std::ssize(_seasonRewardsButtons); ++i) _seasonRewardsButtons[i]->SetSelected(i == division);
    Show(division);
    UIHelper::PlaySound(AudioSoundKey::MenuClick);
}

void SeasonRewardsScreen::Show(int division) {
    for (const Ref<Object>& row : _rewardContent->Children()) row->SetActive(false);
    for (int step = 0; step < std::ssize(PVPUtils::GetPvPSeasonData()->divisions[division].subDivisions); ++step) {
        const Ref<Object> row = step < _rewardContent->ChildCount() ? _rewardContent->Child(step)
                                                                    : Instantiate(_seasonRewardPrefab, _rewardContent);
        const bool isCurrent = division == _currentDivisionIndex && step == _currentSubdivisionIndex;
        row->Get<SeasonRewardsItem>()->InitEx(isCurrent, division, step);
        PopIn(row, kPop).SetDelay(kBeforeRows + static_cast<float>(step) * kStagger);
    }
}

}  // namespace strivix

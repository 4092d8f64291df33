/*
 * Fills the two pages of the pre-match popup from the stored opening and the cached save.
 * Selecting a page restyles both tabs and shows one container. The player page also repairs the
 * save: before the own side is drawn, stars that the catalogue does not hold are taken out, paid
 * for in coins and saved, and if the line-up shrank the play button is turned towards the locker
 * room.
 */
#include "app/i_controller_manager.h"
#include "app/main_application.h"
#include "app/records/stars.h"
#include "app/records/strivix_player.h"
#include "app/ui/alert_view.h"
#include "app/ui/ui_helper.h"
#include "app/utilities/list_helpers.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match_ui/pre_match/line_up_card.h"
#include "match_ui/pre_match/playpopup.h"
#include "menus/teams/teams_config.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr int kCoinsPerRemovedStar = 100;

/// Each once, whether selected, owned or both.
std::vector<int> StarsMissingFrom(const Stars& catalogue, const StrivixPlayerData& save) {
    std::vector<int> missing;
    for (const std::vector<int>* ids : {&save.selectedStars, &save.inventoryStars}) {
        for (const int id : *ids) {
            // With 4 and 9 selected, 9 and 7 owned, and 4 alone in the catalogue, the result is 9,
            // 7: the second 9 is skipped, so it is paid for once.
            if (!catalogue.Find(id) && !Contains(missing, id)) missing.push_back(id);
        }
    }
    return missing;
}

void RemoveStar(StrivixPlayerData& save, int id) {
    // Goes backwards so that an erase does not shift entries still to be visited. The two lists
    // run in parallel by index, but the slot list may be shorter, hence its own bound check.
    for (size_t i = save.selectedStars.size(); i-- > 0;) {
        if (save.selectedStars[i] != id) continue;
        save.selectedStars.erase(save.selectedStars.begin() + i);
        if (i < save.starSlotLocation.size()) save.starSlotLocation.erase(save.starSlotLocation.begin() + i);
    }
    std::erase(save.inventoryStars, id);
}

}  // namespace

void Playpopup::SelectTab(bool isPlayerTab) {
    const auto style = [this](Ref<Button> tab, Ref<Image> icon, Ref<Object> page, bool isSelected) {
        tab->Self()->Get<Image>()->SetColor(isSelected ? activeBtnColor : disabledBtnColor);
        icon->SetColor(isSelected ? selectedColor : unselcetdColor);
        page->SetActive(isSelected);
    };
    style(playerDetailsButton, playerDetailsImage, playerDetailsContainer, isPlayerTab);
    style(levelDetailsButton, levelDetailsImage, levelDetailsContainer, !isPlayerTab);
}

void Playpopup::ActivateLevelDetailsContainer() {
    // Pressing the tab again would otherwise add the same facts a second time.
    LevelDetailsRemoved();
    SelectTab(/*isPlayerTab=*/false);
    UIHelper::ShowOrHide(_chest, opening.chestSprite);
    for (const std::string& fact : opening.levelDetails) {
        Instantiate(specialLevel, specialLevelHolder)->GetInChildren<Label>()->SetText(fact);
    }
}

void Playpopup::LevelDetailsRemoved() {
    specialLevelHolder->DestroyChildren();
}

void Playpopup::ActivatePlayerDetailsContainer() {
    SelectTab(/*isPlayerTab=*/true);
    // The cards are paired with the opponents by index, so a different count logs an error and
    // leaves both sides' cards as they were.
    if (opening.AIs.size() != AIData.size()) {
        return LogError("Array lengths don't match{} - {}", opening.AIs.size(), AIData.size());
    }
    ShowOwnSide();
    for (size_t i = 0; i < AIData.size(); ++i) AIData[i]->Show(opening.AIs[i]);
}

void Playpopup::ShowOwnSide() {
    const IControllerManager& hub = *MainApplication::Hub();
    const Ref<AddressableController> assets = hub.getAddressableController();
    const Shared<StrivixPlayerData> save = hub.getPlayfabDataProvider()->GetPlayerDataFromCache()->gameData;
    const Shared<TeamConfig> club = assets->getTeamsConfig()->Find(save->favoriteTeam);
    UIHelper::ShowOrHide(_playerIcon, club ? club->Icon : Picture());
    _playerName->SetPlainText(hub.getCurrentPlayer()->username);

    const Shared<Stars> stars = hub.getPlayfabDataProvider()->getStarPlayersData();
    // Has to run before the loop, which dereferences the result of Find for each selected star.
    // Removal shortens selectedStars, so the cards past its new end become vacant.
    CheckIfThereAreRemovedPlayers(*stars);
    for (size_t i = 0; i < teamStars.size(); ++i) {
        if (i < save->selectedStars.size()) {
            teamStars[i]->Show(AIPlayPopupData::OfStar(*stars->Find(save->selectedStars[i]), *assets));
        } else {
            teamStars[i]->ShowVacant();
        }
    }
}

/// The compensation goes into the same save as the removal; the alert only tells of it.
void Playpopup::CheckIfThereAreRemovedPlayers(const Stars& stars) {
    const Ref<IPlayfabDataProvider> provider = MainApplication::Hub()->getPlayfabDataProvider();
    StrivixPlayerData& save = *provider->GetPlayerDataFromCache()->gameData;
    const std::vector<int> removed = StarsMissingFrom(stars, save);
    if (removed.empty()) return;

    const size_t selectedBefore = save.selectedStars.size();
    for (const int id : removed) RemoveStar(save, id);
    // Counted per distinct id: three missing stars give 300 coins.
    const int coins = kCoinsPerRemovedStar * static_cast<int>(removed.size());
    provider->AddCoins(coins, "Removed player new season");
    provider->SetPlayerData({}, {}, /*forcedSave=*/true);
    AlertView::ShowPopupWithOneOption(Translate("removed_players_popup_title"),
                                      Translate("removed_players_popup_description", coins));
    // Losing a star that was merely owned leaves play as it was. The new wiring lasts until the
    // next Open.
    if (save.selectedStars.size() < selectedBefore) Wire(playButton, LockingPlay(AfterClosing(_lockerRoomAction)));
}

}  // namespace strivix

/*
 * Decides what meets the player when the main menu arrives. Set-up calls either one of the forced
 * changes or the tutorial check; once the panel is active, OnActivated goes on to the narrative or
 * the calendar, the review offer and the compensation for reset levels. The two halves share the
 * forced-change flags: while either is set, the calendar stays closed. During a narrative,
 * buttonsHiddenForNarrative holds the objects to bring back.
 */
#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/game_data.h"
#include "app/records/strivix_player.h"
#include "app/review_controller.h"
#include "app/ui/alert_view.h"
#include "app/ui/guidance/button_pointer.h"
#include "app/ui/overlay_view.h"
#include "app/ui/view_resource.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "match/data/level_data.h"
#include "match/game_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "menus/common/navigation.h"
#include "menus/dashboard/dashboard_narrative.h"
#include "menus/dashboard/dashboard_view.h"
#include "menus/dashboard/multi_image_button.h"
#include "menus/first_run/username.h"
#include "menus/i_dashboard_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/playfab_data_provider.h"

namespace strivix {

// ---- A club that has left the league, or a name that is no longer allowed

void DashboardView::ForceTeamChange() {
    // The flag falls only when the player presses the option, so the calendar is still held back
    // while the popup is waiting.
    const auto choose = [this] {
        isTeamUpdateNeeded = false;
        DeactivateView();
        dashboardController->ActivateTeamsView();
    };
    AlertView::ShowPopupWithOneOption(Translate("NewSeason_ChooseNewTeam_Title"), Translate("NewSeason_ChooseNewTeam"),
                                      {this, choose});
}

void DashboardView::ForceUsernameChange() {
    XDebug::Log("Username [" + dashboardController->getCurrentPlayer()->username + "] violates the naming policy",
                Mask::QA);
    const auto rename = [this] {
        // Clearing the flag does not settle the matter: InitializeView checks the name again, and
        // one that still fails brings the popup back.
        isUsernameUpdateNeeded = false;
        DeactivateView();
        OpenScreen<Username>(Hub().getViewResource()->USERNAME_UI_PANEL, controllerManager, /*shouldShowCancel=*/false);
    };
    AlertView::ShowPopupWithOneOption(Translate("Force_Username_Change_Title"),
                                      Translate("Force_Username_Change_Message"), {this, rename});
}

// ---- Guidance: first to the avatar, then to the first match

void DashboardView::CheckIfTutorialsMustBeShown() {
    using enum TutorialManager::TutorialIds;
    const bool hasPlayed = TutorialManager::instance->IsTutorialCompleted(FIRST_MATCH);
    // With the avatar step done, its narrative has no more use and is destroyed, and the pointer
    // shows the play button until the first match is completed. With the step still open, the
    // narrative leads instead, so the two never start together.
    if (TutorialManager::instance->IsTutorialCompleted(AVATAR_EQUIP)) {
        if (_dashboardNarrative) _dashboardNarrative->Self()->Destroy();
        if (!hasPlayed) _buttonPointer->PointButton();
    } else if (_dashboardNarrative) {
        _dashboardNarrative->Init();
    }
    _eventsButton->Self()->SetActive(hasPlayed);
}

// ---- Once the menu has appeared

void DashboardView::OnActivated() {
    UIBasePanel::OnActivated();
    // Runs at every activation, so repeats are held off by state: buttonsHiddenForNarrative for
    // the narrative, isRateUsShown for the review and requireLevelsReset for the compensation.
    InitializeNarativePopup();
    OfferReview();
    CompensateLevelReset();
}

void DashboardView::InitializeNarativePopup() {
    if (buttonsHiddenForNarrative) return;  // A second start would find no buttons to bring back.
    if (!shouldDisplayNarrative(controllerManager)) return StartFirstOpenOfDay();

    HideTopPopup();
    // Creates the list even if no button is found, since its presence is what marks the narrative
    // as running.
    buttonsHiddenForNarrative.emplace();
    for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
        buttonsHiddenForNarrative->push_back(button->Self());
        button->Self()->SetActive(false);
    }
    _eventsButton->Self()->SetActive(false);
    _popupsButton->Self()->SetActive(false);
    ShowNarrative(controllerManager, Shared<GamePlayNarative>(), {this, &DashboardView::OnNarrativeCompleted});
}

void DashboardView::OnNarrativeCompleted() {
    // The list is dereferenced without a test, so this may only run after InitializeNarativePopup
    // has created it. Buttons destroyed in the meantime are skipped.
    for (const Ref<Object>& button : *buttonsHiddenForNarrative) {
        if (button) button->SetActive(true);
    }
    buttonsHiddenForNarrative.reset();
    if (!Hub().getPlayfabDataProvider()->getSpecialEvents(true).empty()) _eventsButton->Self()->SetActive(true);
    // The calendar was put off when the narrative began, and gets its turn here.
    StartFirstOpenOfDay();
}

void DashboardView::StartFirstOpenOfDay() {
    if (!IsChangeForced()) dashboardController->ViewCalender();
}

void DashboardView::OfferReview() {
    const Shared<LevelData> career = Hub().getAddressableController()->getLevelData();
    if (!career) return XDebug::LogError("Error fetching rate us levels..", Mask::Game);
    const auto isJustPlayed = [](const Shared<Level>& level) {
        return level->isRateUsLevel && level->levelNo == GameController::loadedlevel;
    };
    // If loadedlevel is 12, the dialog is offered only if level 12 is marked isRateUsLevel. The
    // flag is static, so a new view in the same process does not offer it again.
    if (isRateUsShown || std::ranges::none_of(career->levels, isJustPlayed)) return;
    Hub().getReviewController()->LoadReviewPopup();
    isRateUsShown = true;
}

void DashboardView::CompensateLevelReset() {
    auto* provider = dynamic_cast<PlayfabDataProvider*>(Hub().getPlayfabDataProvider().Pointer());
    const Shared<StrivixPlayerData> save = dashboardController->getCurrentPlayer()->gameData;
    // The order matters: a save that already has the reward returns before the exchange and leaves
    // the request standing. Otherwise the exchange reads and clears it in one step, so another
    // activation does not open a second popup.
    if (save->hasReceivedLevelResetReward || !std::exchange(provider->requireLevelsReset, false)) return;

    const RewardList rewards = provider->getGameData()->levelClearReward;
    // With nothing to pay there is no reward screen to do the saving, so the flag is set and saved
    // here.
    if (rewards.empty()) {
        save->hasReceivedLevelResetReward = true;
        return provider->SetPlayerData();
    }
    // The reward screen saves after crediting, and so stores the flag together with the rewards.
    const auto pay = [this, save, rewards] {
        save->hasReceivedLevelResetReward = true;
        OverlayView::ShowRewardUI(controllerManager, rewards);
    };
    AlertView::ShowPopupWithOneOption(Translate("info"), Translate("player.levels.reset.message"), {this, pay});
}

}  // namespace strivix

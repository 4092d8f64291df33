/*
 * Opens the pre-match popup and decides where its buttons lead. Both Show forms keep the raw
 * locker room action, pack their arguments into an Opening and pass it to Open, which stores it,
 * fills the popup, wires the buttons and picks the first tab. Actions may be wrapped before they
 * are stored: AfterClosing puts the closing tween ahead of an action, and LockingPlay disables the
 * play button ahead of it. Wire adds a guard that reads both states at the moment of a click. The
 * tabs and arrows read the stored Opening until the next one replaces it.
 */
#include "match_ui/pre_match/playpopup.h"

#include "app/i_controller_manager.h"
#include "app/main_application.h"
#include "app/records/levels_data.h"
#include "app/records/special_events.h"
#include "app/ui/guidance/button_pointer.h"
#include "app/ui/ui_helper.h"
#include "app/ui/view_resource.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match/data/level_data.h"
#include "match/tutorial/tutorial_manager.h"
#include "match_ui/pre_match/level_popup_progress_bar.h"
#include "match_ui/pre_match/line_up_card.h"
#include "menus/dashboard/dashboard_view.h"
#include "menus/gamemodes/gamemode_view.h"
#include "menus/i_dashboard_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

ENGINE_COMPONENT(Playpopup);

void Playpopup::Describe(Description& description) {
    ENGINE_FIELDS(description, _parentContainer, _container, _background, _defaultBackgroundSprite, levelNumber,
                  _progressBar, playButton, _buttonPointer, cancelButtons, _arrowLeftBt, _arrowRightBt);
    ENGINE_FIELDS(description, playerDetailsButton, levelDetailsButton, playerDetailsImage, levelDetailsImage,
                  selectedColor, unselcetdColor, activeBtnColor, disabledBtnColor);
    ENGINE_FIELDS(description, levelDetailsContainer, _chest, specialLevel, specialLevelHolder);
    ENGINE_FIELDS(description, playerDetailsContainer, _playerIcon, _playerName, teamStars, _lockersBts, AIData);
}

void Playpopup::Show(Ref<GamemodeView> gamemodeView, Shared<Level> level, std::vector<AIPlayPopupData> AIs,
                     const Picture& backgroundSprite, const Picture& chestSprite, std::vector<std::string> levelDetails,
                     const std::string& levelString, Action playCallback, Action lockerCallback, Action backCallback,
                     bool isPlayButtonActive) {
    // Until the first-match tutorial is completed the back action stays empty, and WireButtons
    // then hides the cancel buttons.
    const bool mayGoBack = TutorialManager::instance->IsTutorialCompleted(TutorialManager::TutorialIds::FIRST_MATCH);
    _lockerRoomAction = lockerCallback;
    Open({.level = level,
          .caption = levelString,
          .background = backgroundSprite,
          .chestSprite = chestSprite,
          .AIs = std::move(AIs),
          .levelDetails = std::move(levelDetails),
          .isPlayButtonActive = isPlayButtonActive,
          .play = LockingPlay(playCallback),
          .lockerRoom = lockerCallback,
          .back = mayGoBack ? backCallback : Action(),
          .openLevel = {gamemodeView, [gamemodeView](int levelNo) { gamemodeView->OnClickCarrerMode(levelNo); }}});
}

void Playpopup::Show(Ref<IDashboardController> dashboardController, std::vector<AIPlayPopupData> AIs,
                     Shared<Level> level, const std::string& levelno, const Picture& chestSprite,
                     const Picture& backgroundSprite, std::vector<std::string> levelDetails, Action okButton,
                     Action cancelButton, Action lockerRoom, bool isPlayButtonActive, Shared<SpecialEvents> eventData) {
    const Ref<ViewResource> screens = dashboardController->getControllerManager()->getViewResource();
    const Ref<DashboardView> dashboardView = screens->DASHBOARD_UI_PANEL->Self()->Get<DashboardView>();
    // For two named clubs okButton runs bare, so play is neither locked nor closes the popup here.
    // A null eventData makes isEvent false, and the popup then behaves as for a career level,
    // arrows included.
    const bool hasTwoClubs = eventData && !eventData->team1.name.empty() && !eventData->team2.name.empty();
    // Set ahead of Open, which can reach CheckIfThereAreRemovedPlayers; that method wraps the
    // action in AfterClosing itself, so it needs the unwrapped one.
    _lockerRoomAction = lockerRoom;
    Open({.level = level,
          .caption = levelno,
          .background = backgroundSprite,
          .chestSprite = chestSprite,
          .AIs = std::move(AIs),
          .levelDetails = std::move(levelDetails),
          .isPlayButtonActive = isPlayButtonActive,
          .isEvent = bool(eventData),
          .play = hasTwoClubs ? okButton : LockingPlay(AfterClosing(okButton)),
          .lockerRoom = AfterClosing(lockerRoom),
          .back = AfterClosing(cancelButton),
          .openLevel = {dashboardView, [dashboardView](int levelNo) { dashboardView->OnPlayPressed(levelNo); }}});
}

void Playpopup::Open(Opening next) {
    opening = std::move(next);
    levelNumber->SetText(opening.caption);
    ManageBackground(opening.background);
    // Must come before a tab is activated: the player tab may rewire the play button to the locker
    // room, and wiring afterwards would undo that.
    WireButtons();

    const int currentLevel = MainApplication::Hub()->getDashboardController()->getCurrentLevelOfPlayer();
    ShowArrows(currentLevel);
    _progressBar->UpdateProgressBar(opening.level->levelNo, currentLevel, opening.isEvent);

    // Without opponents, or in another kind of match, both tab buttons vanish and the level page
    // is shown.
    const bool hasTeams = !opening.AIs.empty() && opening.level->levelType == LevelType::THREE_VS_THREE;
    playerDetailsButton->Self()->SetActive(hasTeams);
    levelDetailsButton->Self()->SetActive(hasTeams);
    hasTeams ? ActivatePlayerDetailsContainer() : ActivateLevelDetailsContainer();

    UIHelper::PopIn(_parentContainer, _container);
    Tweens::Delay(Constants::ALERT_UI_TRANSITION_TIME, {this, &Playpopup::OnScreenScaled}).SetUnscaled();
}

void Playpopup::OnScreenScaled() {
    // The pointer marks the play button just when pressing it leads to the locker room.
    opening.isPlayButtonActive ? _buttonPointer->ReleaseItem() : _buttonPointer->PointButton();
}

void Playpopup::closePopup(Action closingCallback) {
    // The tween is kept so that Wire can ignore clicks while it is alive. The fact lines go at
    // once, without waiting for the tween to end.
    closing = UIHelper::PopOut(_parentContainer, _container, std::move(closingCallback));
    LevelDetailsRemoved();
}

void Playpopup::ManageBackground(const Picture& backgroundSprite) {
    const Picture& picture = backgroundSprite ? backgroundSprite : _defaultBackgroundSprite;
    if (picture) _background->SetPicture(picture);
}

// ---- Buttons

void Playpopup::WireButtons() {
    // Undoes the lock that LockingPlay may have left in an earlier opening; the guard in Wire
    // would otherwise go on swallowing clicks.
    playButton->SetInteractable(true);
    Wire(playButton, opening.isPlayButtonActive ? opening.play : opening.lockerRoom);
    Wire(playerDetailsButton, {this, &Playpopup::ActivatePlayerDetailsContainer});
    Wire(levelDetailsButton, {this, &Playpopup::ActivateLevelDetailsContainer});
    for (const Ref<Button>& button : _lockersBts) Wire(button, opening.lockerRoom);
    for (const Ref<Button>& button : cancelButtons) {
        button->Self()->SetActive(bool(opening.back));
        Wire(button, opening.back);
    }
}

/// No button acts while the popup closes, or once play has been pressed.
void Playpopup::Wire(Ref<Button> button, Action action) {
    button->SetOnClick({this, [this, action] {
                            if (!closing.IsAlive() && playButton->IsInteractable()) action();
                        }});
}

Action Playpopup::AfterClosing(Action action) {
    return {this, [this, action] { closePopup(action); }};
}

Action Playpopup::LockingPlay(Action action) {
    // The lock comes first, so a second press finds the button off. With
    // LockingPlay(AfterClosing(okButton)) the order is lock, pop out, then okButton.
    return {this, [this, action] {
                playButton->SetInteractable(false);
                action();
            }};
}

void Playpopup::ShowArrows(int currentLevel) {
    const int levelNo = opening.level->levelNo;
    const int lastLevel =
        static_cast<int>(MainApplication::Hub()->getPlayfabDataProvider()->GetLevelsData()->levelsData.size()) - 1;
    const auto show = [this](Ref<Button> arrow, int target, bool isReachable) {
        arrow->Self()->SetActive(isReachable && !opening.isEvent);
        Wire(arrow, {this, [openLevel = opening.openLevel, target] { openLevel(target); }});
    };
    // For a player whose current level is 7, the arrows at level 5 lead to 4 and 6; at 7 the right
    // one hides, and at 1 the left one. The right one also stops at lastLevel, the list's size
    // less one, so 54 entries end at 53.
    show(_arrowLeftBt, levelNo - 1, levelNo > 1);
    show(_arrowRightBt, levelNo + 1, levelNo < currentLevel && levelNo < lastLevel);
}

}  // namespace strivix

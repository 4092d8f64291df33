/*
 * Runs the screen where the player picks career, online or events. InitializeView sets the
 * unlocked career level, wires the buttons, lets ButtonsCheck decide which of them work, and may
 * open a level's popup straight away. Presses pass through AcceptPress, which drops them once the
 * screen is closing. A career press looks the level up and hands it to ShowPlaypopup, whose popup
 * calls back into Play or OpenLockerRoom; online and events go to the gamemodes controller. The
 * tutorial flags that ButtonsCheck reads are shared state: Play sets FIRST_MATCH.
 */
#include "menus/gamemodes/gamemode_view.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/records/levels_data.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/ui_helper.h"
#include "app/utilities/x_debug.h"
#include "economy/club/i_club_manager_controller.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "match/data/level_data.h"
#include "match/tutorial/tutorial_manager.h"
#include "match_ui/pre_match/playpopup.h"
#include "menus/common/navigation.h"
#include "menus/gamemodes/gamemode_button.h"
#include "menus/i_gamemodes_controller.h"
#include "pvp/pvp_utils.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

using enum TutorialManager::TutorialIds;

// CanPlay compares for equality, so one chosen star is not a team, and neither are three.
constexpr size_t kStarsInTeam = 2;

/// The remote images of a region.
struct RegionArt {
    std::string_view background;
    std::string_view lockedChest;
    std::string_view unlockedChest;
};

// Both China values share one set of images. A region without a case of its own gets the Farwest
// set, so a new LevelEnv value still shows a picture until it is added here.
RegionArt ArtOf(LevelEnv place) {
    switch (place) {
        case LevelEnv::Mexico: return {"MexicoBG", "Mexico_Chest_Locked", "Mexico_Chest_Unlocked"};
        case LevelEnv::China:
        case LevelEnv::China_new: return {"ChinaBG", "China_Chest_Locked", "China_Chest_Unlocked"};
        default: return {"FarwestBG", "Farwest_Chest_Locked", "Farwest_Chest_Unlocked"};
    }
}

// The list comes back by reference, not as a copy; callers read it at once and do not keep it.
const std::vector<Shared<Level>>& CareerLevels(const IControllerManager* hub) {
    return hub->getAddressableController()->getLevelData()->levels;
}

}  // namespace

ENGINE_COMPONENT(GamemodeView);

void GamemodeView::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, _careerModeButton, _onlineModeButton, _eventModeButton, _backButton, _playpopupUI);
}

void GamemodeView::InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                                  bool openLastLevel) {
    initializeView(parentPanel, controllerManager);
    // The size is cast before the subtraction, as an unsigned 0 - 1 would wrap. An empty list
    // gives max(0, -1) = 0, which also keeps the upper bound of the clamp below from falling under
    // its lower one.
    const int lastLevel = std::max(0, static_cast<int>(CareerLevels(controllerManager).size()) - 1);
    // The saved level can lie beyond the last one: with ten levels, a saved 12 becomes 9.
    _careerModeUnlockedLevel = std::clamp(controllerManager->getCurrentPlayerData()->currentLevel, 0, lastLevel);
    ActivateView();

    _backButton->SetOnClick({this, &GamemodeView::OnClickBackButton});
    // The level is read when the button is pressed, not when it is wired.
    _careerModeButton->SetCallback({this, [this] { OnClickCarrerMode(_careerModeUnlockedLevel); }});
    _onlineModeButton->SetCallback({this, &GamemodeView::OnClickOnlineMode});
    _eventModeButton->SetCallback({this, &GamemodeView::OnClickEventMode});
    ButtonsCheck();
    // The remembered level outlives a closing of the screen, as nothing here resets it. This goes
    // the way of a real press, so it plays the click sound and is logged and counted in analytics
    // too.
    if (openLastLevel) OnClickCarrerMode(_currentGamemodeCareerLevel.value_or(_careerModeUnlockedLevel));
}

/// A player's first match is an online one during a season, and there is no way back until they have played one: the
/// back button stays away, and the locked career shows its lock and takes no tap, with the online mode lit beside it
/// as the way on.
void GamemodeView::ButtonsCheck() {
    const bool hasPlayedCareer = TutorialManager::instance->IsTutorialCompleted(FIRST_MATCH);
    // Either first match ends this state. A player with only FIRST_PVP_MATCH gets the back button
    // and a highlighted career, while events stay locked.
    const bool isNew = !hasPlayedCareer && !TutorialManager::instance->IsTutorialCompleted(FIRST_PVP_MATCH);
    // Without a season a new player starts with the career instead: it is enabled and highlighted,
    // and online is enabled but not highlighted.
    const bool startsOnline = isNew && PVPUtils::IsSeasonActive();

    startsOnline ? _careerModeButton->DisableButton() : _careerModeButton->EnableButton(/*highlight=*/!hasPlayedCareer);
    _onlineModeButton->EnableButton(/*highlight=*/startsOnline);
    hasPlayedCareer ? _eventModeButton->EnableButton(/*highlight=*/false) : _eventModeButton->DisableButton();
    _backButton->Self()->SetActive(!isNew);
}

// ---- Buttons

bool GamemodeView::AcceptPress(const Component& button, std::optional<int> levelNo) const {
    // Callers do nothing on false. Without this check a second tap during the closing would, for
    // instance, open the events twice.
    if (IsClosing()) return false;
    const std::string& name = button.Self()->Name();
    // The optional is tested, not the number in it, so a press for level 0 is still logged with
    // its level.
    XDebug::Log(levelNo ? fmt::format("{} pressed {}", name, *levelNo) : name + " pressed", Mask::UI);
    UIHelper::PlaySound(AudioSoundKey::MenuClick);
    return true;
}

void GamemodeView::OnClickCarrerMode(int levelNo) {
    if (!AcceptPress(*_careerModeButton, levelNo)) return;
    // The search goes by the level's own number, not by its place in the list.
    const Shared<Level> level = FindBy(CareerLevels(controllerManager), &Level::levelNo, levelNo);
    // Leaving here keeps an unknown number out of analytics and out of
    // _currentGamemodeCareerLevel, so a later opening cannot return to it.
    if (!level) return XDebug::LogError(fmt::format("The career has no level {}", levelNo), Mask::UI);

    controllerManager->getAnalyticsDataController()->LogButtonClicked(Constants::GAME_MODE_SELECTOR_ANALYTICS_LABEL,
                                                                      Constants::CAREER_MODE_ANALYTICS_LABEL);
    ShowPlaypopup(level);
    _currentGamemodeCareerLevel = levelNo;
}

void GamemodeView::OnClickOnlineMode() {
    // Unlike the events, this does not close the view first: OpenOnlineMode loads another scene.
    // The text names the origin of the press for analytics.
    if (AcceptPress(*_onlineModeButton)) controllerManager->GetGamemodesController()->OpenOnlineMode("Game Mode Panel");
}

void GamemodeView::OnClickEventMode() {
    if (!AcceptPress(*_eventModeButton)) return;
    // The view closes before the events open, because their panel is given an action that opens
    // this view again.
    DeactivateView();
    controllerManager->GetGamemodesController()->OpenEventMode();
}

void GamemodeView::OnClickBackButton() {
    if (!AcceptPress(*_backButton)) return;
    DeactivateView();
    ReturnToDashboard(controllerManager);
}

// ---- The pre-match popup

void GamemodeView::ShowPlaypopup(Shared<Level> level) {
    const Ref<AddressableController> assets = controllerManager->getAddressableController();
    const int levelNo = level->levelNo;
    const RegionArt art = ArtOf(level->sceneName);
    // The comparison is strict: for a player at level 5, levels 0 to 4 show the unlocked chest,
    // and 5 and later ones the locked chest.
    const bool isPassed = levelNo < controllerManager->GetGamemodesController()->GetCurrentLevelOfPlayerInCareerMode();

    // The number is captured by value, as the popup runs this long after ShowPlaypopup has
    // returned.
    const Action play{this, [this, levelNo] { Play(levelNo); }};
    const Action lockerRoom{this, &GamemodeView::OpenLockerRoom};
    // Going back closes only the popup; this view stays open.
    const Action back{this, [this] { _playpopupUI->closePopup({}); }};
    _playpopupUI->Show(this, level, AIPlayPopupData::OpponentsOf(*level, *controllerManager),
                       assets->getImageData(art.background),
                       assets->getImageData(isPassed ? art.unlockedChest : art.lockedChest), DetailsOf(levelNo),
                       fmt::format("{} {}", Translate("level"), levelNo), play, lockerRoom, back, CanPlay(*level));
}

std::vector<std::string> GamemodeView::DetailsOf(int levelNo) const {
    std::vector<std::string> lines;
    // A level without a details record yields an empty list, and the popup still opens.
    if (const auto details = controllerManager->getPlayfabDataProvider()->GetLevelsData()->Find(levelNo)) {
        for (const std::string& key : details->levelInfo) lines.push_back(Translate(key));
    }
    return lines;
}

// A ONE_VS_ONE level can be played without a team. Other types need the team flag and exactly
// kStarsInTeam chosen stars, so one star with the flag set gives false. ShowPlaypopup passes the
// result to the popup.
bool GamemodeView::CanPlay(const Level& level) const {
    const Shared<StrivixPlayerData> save = controllerManager->getCurrentPlayerData();
    const bool hasTeam = save->isTeamManagementftue && save->selectedStars.size() == kStarsInTeam;
    return hasTeam || level.levelType == LevelType::ONE_VS_ONE;
}

void GamemodeView::Play(int levelNo) {
    // The first match counts as completed when it is started, not when it ends. From then on
    // ButtonsCheck opens the events and stops highlighting the career.
    if (!TutorialManager::instance->IsTutorialCompleted(FIRST_MATCH)) {
        TutorialManager::instance->MarkTutorialAsCompleted(FIRST_MATCH);
    }
    controllerManager->GetGamemodesController()->LoadSceneFromGamemodes(Constants::SCENE_GAME, levelNo);
    controllerManager->getAnalyticsDataController()->LogMatchEquipment();
}

// _currentGamemodeCareerLevel keeps its value here, so opening this view later with openLastLevel
// brings back the popup of the same level.
void GamemodeView::OpenLockerRoom() {
    DeactivateView();
    controllerManager->GetGamemodesController()->OnClubManagementPressedFromPlayPopup();
    controllerManager->getClubManagerController()->ActivateClubManagerView(ClubManagerNextScreen::PLAYPOPUP);
    _playpopupUI->closePopup({});
}

}  // namespace strivix
